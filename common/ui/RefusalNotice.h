#pragma once

#include <string>

class QLineEdit;
class QWidget;

// Tells the refusal of a typed value when a modal box can safely run. While the focus is on
// its way into a menu or onto a button, a box would run inside that control's own event
// handling: a menu bar opened by its shortcut ends the program when a box runs there, and a
// button loses the click that moved the focus (Cancel must cancel at once). Such a refusal
// waits until the menu is closed and the button let go; a menu bar still holding the keyboard
// after its menu closed gives it back to the field first. It is dropped when its dialog was
// cancelled meanwhile (the value is discarded anyway), and told at once when the window's
// values are taken first (OK, save). While a Hold lives, a refusal waits too: a table view
// that commits or closes a cell editor must not run a box's event loop inside (the editor is
// gone when it returns).
class CRefusalNotice
{
public:
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // Tells the text now or, when that is not safe, as soon as it is.
    static void Tell(const std::string& text, QWidget* window, const QLineEdit* edit);

    // Whether a refusal of a field of the window waits; each is told now when that is safe.
    // Asked where a command starts (CCommandStart), which a waiting refusal stops.
    static bool TellWaitingIn(const QWidget* window);
};
