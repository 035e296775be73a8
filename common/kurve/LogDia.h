#pragma once

#include "common/kurve/DiaAchsenWert.h"
#include "common/kurve/DiaXLabels.h"
#include "common/kurve/DiaDreieck.h"
#include "common/kurve/DiaLayout.h"
#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/SplineMonoton.h"
#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"

#include <string>
#include <vector>

class CPunktArray;
class DeviceContext;
class DiagramFrame;
class RequirementSet;
struct AppSettings;

// The grading diagram: a logarithmic size axis in mm and a linear passing axis from 0 to
// 100 %. Create opens a set-up phase in which labels and limit markers are added; zeichnen
// draws the frame and closes it; curves and points are drawn into the frame afterwards.
// Device units are 0.01 mm with y up; the diagram's top edge is y = 0, its bottom -height.
class CLogDia
{
public:
    static constexpr int kMaxLabels = DiaXLabels::kMaxLabels;
    static constexpr int kMaxMarkers = 100;

    CLogDia();

    // Settings whose line layouts give the pens; null: the running program's.
    void SetSettings(const AppSettings* settings) { m_settings = settings; }
    // Header texts in the printing language (report pages).
    void SetPrinting(bool printing) { m_printing = printing; }

    // Takes the layout and opens the set-up phase. 0 when the x range cannot make a
    // logarithmic axis (a bound of 0 or below, or no range): nothing that depends on the size
    // axis is drawn then.
    int Create(DeviceContext& dc, const LogDiaLayout& layout);
    // Create, then the standard sieve-size labels.
    int CreateWithGrainAxis(DeviceContext& dc, const LogDiaLayout& layout);

    void SetXAchsenWert(const DiaAchsenWert& label);
    void SetXAchsenWert(double x, const std::string& text, const std::string& face, int height, int side, int distance,
                        int horizontal);
    void SetDreieck(double x, double y, int lower, int size, int style, int notEvaluated = 0, int lineNumber = 0);
    // Legend texts and limit markers from the sieve requirement rows of a material.
    void SetRequirements(const RequirementSet& set);
    // Limit markers, of the same kinds, of the one-sieve rows an evaluation judges (evaluate
    // flag not "0") whose draw flag leaves them out of SetRequirements.
    void SetEvaluatedRequirements(const RequirementSet& set);

    // Draws the frame, labels, legend and markers; closes the set-up phase.
    void zeichnen(DeviceContext& dc);
    // Target curves of a '|'-triple list; returns the number of curve entries.
    int DrawCurves(DeviceContext& dc, const std::string& list, int offsetX, int offsetY);

    // The label font of the diagram's users: title face and height, the layout's angle.
    void CreateLabelFont(Font& font) const;

    // Device positions of a size (mm) and a passing (%). With the page flag they are page
    // coordinates of the frame last drawn, else relative to the diagram's corner. A size the
    // axis cannot place gives CDiaAchse::kUnmappable.
    int XToDevice(double x, bool page) const;
    int YToDevice(double y, bool page) const;
    Point ToDevice(double x, double y) const;
    // From page coordinates back to size and passing.
    double DeviceToX(int d) const;
    double DeviceToY(int d) const;

    // Moves and lines to data points (page coordinates); a point the axis cannot place is
    // skipped.
    void MoveTo(DeviceContext& dc, double x, double y) const;
    Point MoveToEx(DeviceContext& dc, double x, double y) const;
    void LineTo(DeviceContext& dc, double x, double y) const;
    void DrawLineTo(DeviceContext& dc, double x, double y) const { LineTo(dc, x, y); }
    void DrawCircle(DeviceContext& dc, double x, double y, int radius) const;

    const LogDiaLayout& GetLayout() const { return m_layout; }
    bool IsInSetup() const { return m_labels.IsInSetup(); }
    Point GetPageOrigin() const { return Point{m_originX, m_originY}; }
    double GetScale() const { return m_scale; }
    int GetXAchsenWertCount() const { return static_cast<int>(m_labels.Labels().size()); }
    const DiaAchsenWert& GetXAchsenWert(int i) const { return m_labels.Labels().at(static_cast<std::size_t>(i)); }
    int GetDreieckCount() const { return static_cast<int>(m_markers.size()); }
    const DiaDreieck& GetDreieck(int i) const { return m_markers.at(static_cast<std::size_t>(i)); }
    const std::string& GetRequirementLineTexts() const { return m_lineTexts; }
    const AppSettings& Settings() const;

private:
    bool ComputeScale();
    bool InXRange(double x) const;
    void AddRequirementRow(const std::string& row);
    void AddRowMarkers(const std::string& row);

    void DrawFractionHeader(DiagramFrame& frame);
    // Device span of a header band between two sizes, cut to the axis; false when none is left.
    bool HeaderSpan(double x1, double x2, int& g1, int& g2) const;
    void DrawHeaderText(DiagramFrame& frame, double x1, double x2, int y, int height, int id, const char* german);
    void DrawGrid(DiagramFrame& frame);
    void DrawXLabels(DiagramFrame& frame);
    void DrawTitleAndLegend(DiagramFrame& frame);
    void DrawTriangles(DiagramFrame& frame);

    CPolygonMonoton m_polygon;
    CSplineMonoton m_spline;
    int m_originX = 0;
    int m_originY = 0;
    LogDiaLayout m_layout;
    DiaXLabels m_labels{"CLogDia"};
    std::vector<DiaDreieck> m_markers;
    double m_scale = 0.0; // device units per decade; 0 when the x range is unusable
    std::string m_lineTexts;
    const AppSettings* m_settings = nullptr;
    bool m_printing = false;
};

// Adds the one or two limit triangles of a requirement token at a sieve size.
void DrawRequirementMarker(CLogDia& diagram, double x, const std::string& token);

// Hands the requirements to the diagram and adds the markers of the single-sieve kinds 1 to 9
// (kind 5 at the size before its "-").
void DrawRequirementMarkers(CLogDia& diagram, const RequirementSet& requirements);

// Measured points (mm, %) as circles joined by lines, at least two points; points left of
// the page's x = 0 are left out and break the line.
void DrawMeasuredPoints(const CPunktArray& points, DeviceContext& dc, int radius, const CLogDia& diagram);
