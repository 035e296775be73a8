#pragma once

#include <string>

// Geometry and fonts of a diagram as a report page or a chart window lays it out. Positions
// and sizes are in 0.01 mm with y growing upwards: the diagram's top edge is at `top`, its
// bottom edge at top - height.
struct DiaLayout
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int angle = 0; // turn of the diagram and its fonts, tenths of a degree

    // Numbers of the y axis. Sides: 0 both, 1 left, 2 right.
    std::string yNumberFace;
    int yNumberHeight = 0;
    int yNumberSide = 0;
    int yNumberDistance = 0;

    // Caption of the y axis.
    std::string yCaptionFace;
    int yCaptionHeight = 0;
    int yCaptionSide = 0;
    int yCaptionDistance = 0;

    // Title under the diagram; the label font of the diagram's users is this one too.
    std::string titleFace;
    int titleHeight = 0;
    int titleDistance = 0;

    // Soil-fraction header of the grading diagram: the heights of its top, middle and
    // bottom bands and the gap between the diagram and the header.
    std::string headerFace;
    int headerTop = 0;
    int headerMiddle = 0;
    int headerBottom = 0;
    int headerGap = 0;
};

// Layout of the logarithmic grading diagram.
struct LogDiaLayout : DiaLayout
{
    double xMin = 0.0; // mm
    double xMax = 0.0; // mm
    std::string yCaption;
    std::string title;
    int background = 0; // non-zero: the soil-fraction header is drawn
};

// Layout of the railway-ballast grading diagram; the header fields are not used.
struct GleisschotterDiaLayout : DiaLayout
{
    std::string yCaption;
    std::string title;
};
