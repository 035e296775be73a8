/*
 * Greys the background of read-only inputs through an event filter on the application. The filter
 * reacts when a widget is polished or its read-only state changes; Apply then asks ReadOnlyOf for
 * the state and touches the palette only if state and greyed mark disagree. The mark is a dynamic
 * property on the widget itself, so no list of widgets has to be kept.
 */
#include "common/ui/ReadOnlyLook.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace {

// Marks a widget whose background was set here, so that only that one is put back.
constexpr const char* kGreyed = "qaloReadOnlyLook";

} // namespace

std::optional<bool> ReadOnlyLook::ReadOnlyOf(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        // The line edit inside a spin box or combo box follows its owner.
        if (qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
            return std::nullopt;
        return edit->isReadOnly();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    return std::nullopt;
}

void ReadOnlyLook::Install()
{
    static bool installed = false;
    // Without an application the flag stays false, so a later call can still install the filter.
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new ReadOnlyLook(qApp));
}

void ReadOnlyLook::Apply(QWidget* widget)
{
    const std::optional<bool> readOnly = ReadOnlyOf(widget);
    if (!readOnly)
        return;
    const bool greyed = widget->property(kGreyed).toBool();
    // The yardstick for this kind of widget: a Base colour that differs from it counts as set by
    // the program.
    const QPalette standard = QApplication::palette(widget);
    QPalette palette = widget->palette();
    if (*readOnly && !greyed) {
        if (palette.color(QPalette::Base) != standard.color(QPalette::Base))
            return; // coloured by the program
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        widget->setPalette(palette);
        widget->setProperty(kGreyed, true);
    } else if (!*readOnly && greyed) {
        // Only Base is put back; other palette roles keep what they were given meanwhile.
        palette.setColor(QPalette::Base, standard.color(QPalette::Base));
        widget->setPalette(palette);
        widget->setProperty(kGreyed, false);
    }
}

bool ReadOnlyLook::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Polish || event->type() == QEvent::ReadOnlyChange) && watched->isWidgetType())
        Apply(static_cast<QWidget*>(watched));
    // The event is only observed; the widget still gets it.
    return QObject::eventFilter(watched, event);
}
