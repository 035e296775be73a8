#pragma once

#include <QObject>

#include <optional>

class QWidget;

// Read-only inputs look read-only: a line edit, text edit or spin box that cannot be edited gets
// the window's background instead of the white of an input, as soon as it is shown or made
// read-only, and the input's white again when it becomes editable. An input whose background
// the program coloured itself keeps that colour.
class ReadOnlyLook : public QObject
{
    Q_OBJECT
public:
    // Watches every widget of the application; once per application.
    static void Install();
    // Gives one widget the look its state calls for.
    static void Apply(QWidget* widget);
    // The read-only state of an input; nothing for other widgets.
    static std::optional<bool> ReadOnlyOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
