#pragma once

#include <QSize>

#include <array>
#include <string>

class QWidget;

// A main window's placement as the programs keep it in a section of the settings file: the
// integers "flags", "showCmd", "x1", "y1", "x2", "y2" (the normal rectangle as left, top,
// right, bottom). Read and written through the installed profile (UiContext).
class FramePlacement
{
public:
    using Values = std::array<int, 6>;

    // Applies the section's placement; false (nothing applied) when one of the keys is missing.
    // The window never grows below `minimum`.
    static bool Restore(QWidget* frame, const std::string& section, QSize minimum = QSize());
    static void Save(const QWidget* frame, const std::string& section);

    // The two halves, for a caller that reads or writes the six values itself.
    static bool Apply(QWidget* frame, const Values& stored, QSize minimum = QSize());
    static Values Capture(const QWidget* frame);

    static const char* const Keys[6];
};
