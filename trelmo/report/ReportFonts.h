#pragma once

#include "common/platform/DrawObjects.h"

// The thirteen fonts of a report page. Horizontal fonts carry escapement 1, vertical ones
// 2701 (reading upward); heights are cell heights in 0.01 mm.
struct ReportFonts
{
    Font Courier330;
    Font Courier330Bold;
    Font Courier280Semibold;
    Font Courier330Vertical;
    Font Times250;
    Font Times310;
    Font Times310Bold;
    Font Times310Vertical;
    Font Times420;
    Font Times450Vertical;
    Font Symbol330;
    Font Arial350;
    Font Courier450;

    // Fills all thirteen; a page does this at the start of every drawing.
    void Create();
    // A report font: width 0, escapement and orientation as given.
    static Font Make(const char* face, int height, int weight, int escapement);
};
