#pragma once

class QAction;
class QWidget;

// Numeric command ids on menu actions, as the menu templates give them. The language file
// addresses menu items by these ids; commands are enabled and checked by them.
class CommandIds
{
public:
    static constexpr int None = 0;

    static void Set(QAction* action, int id);
    static int Get(const QAction* action); // None when the action carries no id
    // First action with that id in a menu or menu bar, its sub-menus included; nullptr when
    // there is none.
    static QAction* Find(const QWidget* menuOrBar, int id);
};
