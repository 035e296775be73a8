#pragma once

#include <functional>

class QWidget;

// Where every command that uses a window's fields starts, however it was reached: OK by a click,
// by Return or by the keypad's Enter, a take-over button, a page change, turning rows, a menu
// command, a dialog opened over the window. A refusal of a field of the window that still waits
// to be told (the press or the menu that reached the command took the focus from the field, or a
// table cell was being closed) stops the command: the field holds its previous value again, and
// the command must not go ahead with it in place of what was typed. The refusal is told now when
// a box can safely open, else as soon as it can.
class CCommandStart
{
public:
    // False when a refusal waits in the window. Otherwise the window's date fields are taken,
    // then the command's own fields (takeFields, when given); false when one was refused.
    static bool Take(QWidget* window, const std::function<bool()>& takeFields = {});
};
