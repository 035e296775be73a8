#pragma once

#include "common/kurve/GleisschotterDia.h"
#include "common/kurve/LogDia.h"
#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/SplineMonoton.h"
#include "common/platform/DrawTypes.h"

#include <string>
#include <vector>

class CVersuch;
class DeviceContext;
class RequirementSet;
struct AppSettings;
struct DiaLayout;

// The chart part of a report page: the chart data of one record and the diagrams that draw
// the grading chart (page A), the railway-ballast chart (page X) and the two armourstone
// charts. Rectangles are in 0.01 mm with y up.
class DiagrammTeil
{
public:
    DiagrammTeil();

    // Line layouts to draw with; null: the running program's.
    void SetSettings(const AppSettings* settings);

    void LoadFromRecord(const CVersuch* record);
    // A material definition's preview: its tower (blank-separated) and plant-typical grading,
    // no measured curve and no railway-ballast targets.
    void LoadFromDefinition(const std::string& tower, const std::string& plantTypical);

    void DrawGradingChart(DeviceContext& dc, const Rect& rect, bool spline, const RequirementSet* requirements,
                          const CPunktArray* extraPoints);
    void DrawBallastChart(DeviceContext& dc, const Rect& rect);
    void DrawArmourGradingChart(DeviceContext& dc, const Rect& rect, const std::string& valueString);
    void DrawMassDistributionChart(DeviceContext& dc, const Rect& rect, const std::string& valueString);

    // A measured point of the chart: its index in the sieve list and its size and passing.
    struct MeasuredPoint
    {
        int index = 0;
        double x = 0.0;
        double y = 0.0;
    };
    // The points the grading chart plots: none above 100 %, and of a coarse run of "100.0"
    // only the finest (a point marked "100.0x" always stays).
    std::vector<MeasuredPoint> GradingPoints() const;
    // The points the railway-ballast chart plots: a point is left out when it and the next
    // both read "100.0".
    std::vector<MeasuredPoint> BallastPoints() const;

    const std::string& SieveList() const { return m_sieveList; }
    const std::string& TargetCurves() const { return m_targetCurves; }
    const std::string& Passings() const { return m_passings; }
    const CPunktArray& PlantPoints() const { return m_plantPoints; }
    bool IsBallast() const { return m_ballast; }
    const CLogDia& LogDiagram() const { return m_logDia; }
    const CGleisschotterDia& BallastDiagram() const { return m_ballastDia; }

private:
    void DrawGradingCurve(DeviceContext& dc, bool spline);
    void DrawLegend(DeviceContext& dc, const Rect& rect);
    void DrawExtraPoints(DeviceContext& dc, const CPunktArray& points);
    void DrawBallastCurve(DeviceContext& dc);
    void DrawMassLimits(DeviceContext& dc, const std::vector<double>& limits, const std::string& ranges);
    void DrawMassLine(DeviceContext& dc, const std::string& masses, double xMax);
    Pen LayoutPen(int index) const;

    std::string m_sieveList;
    std::string m_targetCurves;
    bool m_dbs = false;
    bool m_en = false;
    std::string m_passings;
    CPunktArray m_plantPoints;
    CSplineMonoton m_spline;
    CPolygonMonoton m_polygon;
    CLogDia m_logDia;
    CGleisschotterDia m_ballastDia;
    bool m_ballast = false;
    const AppSettings* m_settings = nullptr;
};

// Geometry of the rectangle (left, top, width, height = top - bottom), angle 0 and the font
// groups of the report's charts.
void InitDiaLayout(DiaLayout& layout, const Rect& rect);
