#pragma once

// The main window's placement as the settings keep it (section "Layout": flags, showCmd,
// x1, y1, x2, y2; the normal position as left, top, right, bottom).
struct WindowPlacement
{
    static constexpr int kShowNormal = 1;
    static constexpr int kShowMaximized = 3;

    int flags = 0;
    int showCmd = kShowNormal;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    // The placement to restore from stored values, false when any of them is missing (-1).
    // A top-left corner beyond the right or bottom edge of the screen is pulled back so that
    // an icon's width and height of the window stay on it; one beyond the left or top edge
    // is pushed in likewise; a minimised window comes back in its normal size.
    static bool Restore(const int stored[6], int screenWidth, int screenHeight, int iconWidth, int iconHeight,
                        WindowPlacement& placement);
};
