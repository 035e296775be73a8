/*
 * Tags widgets with a number in a dynamic property and searches a window's descendants, at any
 * depth, for that tag. The window itself is not among the widgets searched.
 */
#include "common/ui/ControlIds.h"

#include "common/ui/DialogTools.h"

#include <QVariant>
#include <QWidget>

namespace {
const char* const kProperty = "qaloControlId";
const char* const kTemplateText = "qaloTemplateText";
} // namespace

void ControlIds::Set(QWidget* control, int id)
{
    if (!control)
        return;
    control->setProperty(kProperty, id);
    // Setting an id again replaces the kept text with the present one, so the id has to be set
    // before the text is filled or translated.
    control->setProperty(kTemplateText, ControlText(control));
}

QString ControlIds::TemplateText(const QWidget* control)
{
    return control ? control->property(kTemplateText).toString() : QString();
}

int ControlIds::Get(const QWidget* control)
{
    if (!control)
        return None;
    const QVariant v = control->property(kProperty);
    return v.isValid() ? v.toInt() : None;
}

QWidget* ControlIds::Find(const QWidget* window, int id)
{
    if (!window || id == None)
        return nullptr;
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* w : children)
        if (Get(w) == id)
            return w;
    return nullptr;
}

QList<QWidget*> ControlIds::All(const QWidget* window)
{
    QList<QWidget*> result;
    if (!window)
        return result;
    const auto children = window->findChildren<QWidget*>();
    // Labels tagged Static (-1) are listed too, since only 0 counts as no id.
    for (QWidget* w : children)
        if (Get(w) != None)
            result.append(w);
    return result;
}
