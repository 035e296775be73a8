#include "common/ui/OptionTabStop.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Marks an option whose group is watched already.
constexpr const char* kWatched = "qaloOptionTabStop";

bool IsOption(const QAbstractButton* button)
{
    if (!button->isCheckable())
        return false;
    if (const QButtonGroup* group = button->group())
        return group->exclusive();
    return button->autoExclusive();
}

// The buttons of `button`'s group, whether it excludes for the moment or not.
std::vector<QAbstractButton*> Members(const QAbstractButton* button)
{
    std::vector<QAbstractButton*> options;
    if (QButtonGroup* group = button->group()) {
        for (QAbstractButton* b : group->buttons())
            options.push_back(b);
        return options;
    }
    // Buttons that exclude one another by themselves are the ones of one parent.
    QWidget* parent = button->parentWidget();
    if (!parent)
        return {const_cast<QAbstractButton*>(button)};
    for (QAbstractButton* b : parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (!b->group() && b->isCheckable() && b->autoExclusive())
            options.push_back(b);
    return options;
}

} // namespace

std::vector<QAbstractButton*> OptionTabStop::GroupOf(const QAbstractButton* button)
{
    if (!button || !IsOption(button))
        return {};
    return Members(button);
}

void OptionTabStop::Watch(QWidget* root)
{
    if (!root)
        return;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->property(kWatched).toBool() || !IsOption(button))
            continue;
        for (QAbstractButton* option : GroupOf(button)) {
            if (option->property(kWatched).toBool())
                continue;
            option->setProperty(kWatched, true);
            option->installEventFilter(new OptionTabStop(option));
            connect(option, &QAbstractButton::toggled, option, [option] { Fix(option); });
        }
        Fix(button);
    }
}

void OptionTabStop::Fix(const QAbstractButton* option)
{
    if (!option)
        return;
    // A group made non-exclusive for a moment (to clear its choice) keeps its options.
    const std::vector<QAbstractButton*> options = Members(option);
    const auto chosen = std::find_if(options.begin(), options.end(),
                                     [](const QAbstractButton* b) { return b->isChecked() && b->isEnabled(); });
    for (QAbstractButton* b : options) {
        // An option the program keeps from the keyboard stays so.
        if (b->focusPolicy() == Qt::NoFocus)
            continue;
        const bool stop = chosen == options.end() || b == *chosen;
        const Qt::FocusPolicy policy = b->focusPolicy();
        b->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

bool OptionTabStop::eventFilter(QObject* watched, QEvent* event)
{
    // Qt hands Tab to whichever option gets the keyboard, also one given it without being
    // chosen; once the keyboard leaves, the chosen one takes Tab again.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::EnabledChange)
        Fix(qobject_cast<QAbstractButton*>(watched));
    return QObject::eventFilter(watched, event);
}
