#pragma once

// Small helpers of the grading diagrams and the report pages that draw them.

#include "common/kurve/Punkt.h"
#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"

#include <functional>
#include <string>
#include <vector>

class CPolygonMonoton;
class CSplineMonoton;
class DeviceContext;
struct AppSettings;

// Axis maximum of a grading diagram for the largest sieve size: the next of 100, 200, 360,
// 400, 500, 620, 700, 800 and 900 mm.
double RoundUpGrainAxisMax(double largestSize);

// Largest value of a ';' list, read up to the first empty field; 0 for an empty list.
double MaxOfNumberList(const std::string& list);

// Font of a diagram: escapement and orientation angle + 1 (tenths of a degree), weight 400.
void CreateAngledFont(Font& font, int height, int angle, const std::string& face);

// Solid brush in the colour of line layout index; false, and the brush untouched, for an
// index outside 0..16.
bool CreateLayoutBrush(const AppSettings& settings, Brush& brush, int index);

double DegToRad(double degrees);

// Draws the text once at the middle between two x positions, with the current alignment.
void TextOutCentredBetween(DeviceContext& dc, int x1, int x2, int y, const std::string& text);
// The selected font, made smaller (down to six tenths of its height) when the text is wider
// than room along its baseline: a head whose translation is longer than its cell.
Font FontToFit(const DeviceContext& dc, const std::string& text, int room);

// The settings whose line layouts a diagram draws with: the given ones, else the running
// program's, else the defaults.
const AppSettings& DiagramSettings(const AppSettings* chosen);

// Points of a curve text "{x;y}{x;y}...": the first two ';' fields of each group.
std::vector<CPunkt> ParseCurvePoints(const std::string& text);

// Draws the target curves of a list of '|'-triples (point text, "1" for a spline, an unused
// field) up to the first empty point text: each through its points converted by toDevice
// minus the offsets, the first two with the pen of line layout firstLayout, the others with
// layout 10. Points the axis cannot place are left out. Returns the number of entries.
int DrawCurveList(DeviceContext& dc, const std::string& list, const AppSettings& settings, int firstLayout,
                  const std::function<Point(double, double)>& toDevice, int offsetX, int offsetY,
                  CSplineMonoton& spline, CPolygonMonoton& polygon);
