#pragma once

#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"

#include <string>
#include <vector>

class DeviceContext;
struct AppSettings;
struct DiaAchsenWert;
struct DiaLayout;

// The frame-drawing steps both grading diagrams share: every point goes through the
// diagram's turn, and each step selects its own pen, font and alignment and puts back the
// ones it found. Coordinates are relative to the diagram's top-left corner.
class DiagramFrame
{
public:
    DiagramFrame(DeviceContext& dc, const DiaLayout& layout, const AppSettings& settings);

    // Starts drawing a diagram: transparent text background and the window origin moved to
    // the diagram's corner. Returns that origin; the caller restores the saved state.
    static Point BeginDiagram(DeviceContext& dc, const DiaLayout& layout);

    DeviceContext& Dc() { return m_dc; }
    const AppSettings& Settings() const { return m_settings; }

    // Turned by -(angle / 10) whole degrees around the diagram's corner, truncated.
    Point Rotate(Point p) const;

    void Line(Point from, Point to);
    void Text(Point at, const std::string& text, unsigned align);
    void Circle(Point centre, int radius);
    void Triangle(const std::vector<Point>& points);

    // Pen of a line layout; false when the index has none.
    bool LayoutPen(Pen& pen, int index, int unit) const;

    // Horizontal lines at 0, 10, ..., 100 %.
    void DrawHorizontalGrid();
    // 100 .. 0 beside the y axis with their ticks.
    void DrawYNumbers();
    // Tick and text of an x label standing at offset g.
    void DrawXLabel(const DiaAchsenWert& label, int g);
    // Centred under the diagram; returns the y the title stands at.
    int DrawTitle(const std::string& title);
    void DrawYCaption(const std::string& caption);

private:
    void DrawLabelText(const DiaAchsenWert& label, Point at, bool below);

    DeviceContext& m_dc;
    const DiaLayout& m_layout;
    const AppSettings& m_settings;
    double m_cos = 1.0;
    double m_sin = 0.0;
};
