#pragma once

#include "common/kurve/DiaAchse.h"
#include "common/kurve/DiaAchsenWert.h"
#include "common/kurve/DiaXLabels.h"
#include "common/kurve/DiaLayout.h"
#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/SplineMonoton.h"
#include "common/platform/DrawTypes.h"

#include <string>
#include <vector>

class DeviceContext;
class DiagramFrame;
struct AppSettings;

// The railway-ballast grading diagram: the ballast sieves from 0.063 to 90 mm at equal
// distances and a linear passing axis, with the envelope values of the ballast requirement
// printed inside. Used like CLogDia: Create, labels, zeichnen, then curves.
class CGleisschotterDia
{
public:
    static constexpr int kMaxLabels = DiaXLabels::kMaxLabels;

    CGleisschotterDia();
    virtual ~CGleisschotterDia() = default;

    // Which edition of the ballast requirement the envelope values follow; the first wins.
    int variant1 = 0;
    int variant2 = 0;

    void SetSettings(const AppSettings* settings) { m_settings = settings; }

    int Create(DeviceContext& dc, const GleisschotterDiaLayout& layout);
    void SetXAchsenWert(const DiaAchsenWert& label);
    void SetXAchsenWert(double x, const std::string& text, const std::string& face, int height, int side, int distance,
                        int horizontal);
    void zeichnen(DeviceContext& dc);
    int DrawCurves(DeviceContext& dc, const std::string& list, int offsetX, int offsetY);

    int XToDevice(double x, bool page) const;
    int YToDevice(double y, bool page) const;
    // From page coordinates back to size and passing.
    double DeviceToX(int d) const;
    double DeviceToY(int d) const;

    const GleisschotterDiaLayout& GetLayout() const { return m_layout; }
    const CDiaAchse& GetXAxis() const { return m_xAxis; }
    const CDiaAchse& GetYAxis() const { return m_yAxis; }
    bool IsInSetup() const { return m_labels.IsInSetup(); }
    Point GetPageOrigin() const { return Point{m_originX, m_originY}; }
    int GetXAchsenWertCount() const { return static_cast<int>(m_labels.Labels().size()); }
    const DiaAchsenWert& GetXAchsenWert(int i) const { return m_labels.Labels().at(static_cast<std::size_t>(i)); }
    const AppSettings& Settings() const;

private:
    void DrawGrid(DiagramFrame& frame);
    void DrawXLabels(DiagramFrame& frame);
    void DrawZoneValues(DiagramFrame& frame);

    int m_originX = 0;
    int m_originY = 0;
    CDiaAchse m_xAxis;
    CDiaAchse m_yAxis;
    CPolygonMonoton m_polygon;
    CSplineMonoton m_spline;
    GleisschotterDiaLayout m_layout;
    DiaXLabels m_labels{"CGleisschotterDia"};
    const AppSettings* m_settings = nullptr;
};
