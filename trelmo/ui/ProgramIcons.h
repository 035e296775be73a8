#pragma once

#include <QIcon>

// The pictures of the main program, drawn in code: its window icon (one for the edition that
// may change data, one for the view-only program) and the 32 x 32 toolbar buttons.
class ProgramIcons
{
public:
    static QIcon ProgramIcon(bool editGranted);
    // The toolbar picture of a command; a null icon for a command without one.
    static QIcon CommandIcon(int commandId);
};
