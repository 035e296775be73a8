#pragma once

// A limit marker of the grading diagram: a triangle at a requirement, or on a requirement
// line a circle joined to the line's previous marker.
struct DiaDreieck
{
    double x = 0.0;       // mm
    double y = 0.0;       // %
    int lower = 0;        // 1: lower limit, the tip points up from below; 0: upper limit
    int size = 0;         // device units
    int style = 0;        // kept for the callers; the colours come from the line layouts
    int notEvaluated = 0; // non-zero: drawn hollow
    int lineNumber = 0;   // 0 triangle, 1..6 requirement line
};
