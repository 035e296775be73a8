#include "common/AppSettings.h"

AppSettings::AppSettings()
{
    // The upper and lower armourstone limit curves and the set-point line start out
    // dash, dash-dot-dot and dot; everything else solid.
    LinePenStyle[2] = 1;
    LinePenStyle[3] = 4;
    LinePenStyle[10] = 2;
}
