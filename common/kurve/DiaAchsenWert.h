#pragma once

#include <string>

// One label of a diagram's x axis with its tick.
struct DiaAchsenWert
{
    double x = 0.0; // mm
    std::string text;
    std::string face;
    int height = 0;
    int side = 0;       // 0 both edges, 1 top edge, 2 bottom edge
    int distance = 0;   // text offset from the edge; the tick is two thirds of it
    int horizontal = 1; // 0: turned to read upwards
    int reserved = 0;
};
