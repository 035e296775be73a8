#pragma once

#include <QObject>

// Shift+F10 opens the context menu of the input that has the keyboard, as the Menu key does:
// lists, tables and text fields, wherever the menu belongs to the input itself.
class ContextMenuKey : public QObject
{
public:
    // Once per application; later calls do nothing.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
