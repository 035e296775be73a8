#include "trelmo/shell/WindowPlacement.h"

bool WindowPlacement::Restore(const int stored[6], int screenWidth, int screenHeight, int iconWidth, int iconHeight,
                              WindowPlacement& placement)
{
    for (int i = 0; i < 6; ++i) {
        if (stored[i] == -1)
            return false;
    }
    placement.flags = stored[0];
    placement.showCmd = stored[1];
    placement.x1 = stored[2];
    placement.y1 = stored[3];
    placement.x2 = stored[4];
    placement.y2 = stored[5];
    if (placement.x1 >= screenWidth - iconWidth)
        placement.x1 = screenWidth - iconWidth;
    if (placement.y1 >= screenHeight - iconHeight)
        placement.y1 = screenHeight - iconHeight;
    // A window left or above the screen (a monitor that is gone) would come up unreachable.
    if (placement.x2 < iconWidth) {
        const int shift = iconWidth - placement.x2;
        placement.x1 += shift;
        placement.x2 += shift;
    }
    if (placement.y1 < 0) {
        placement.y2 -= placement.y1;
        placement.y1 = 0;
    }
    // Minimised (2), minimised without activation (6, 7): shown normal instead.
    if (placement.showCmd == 2 || placement.showCmd == 6 || placement.showCmd == 7 || placement.showCmd == 0)
        placement.showCmd = kShowNormal;
    return true;
}
