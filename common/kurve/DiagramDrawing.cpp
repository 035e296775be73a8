/*
 * Supplies the grading diagrams with axis limits, fonts, brushes and the drawing of target curves.
 * Curves arrive as text: DrawCurveList splits the list into entries, ParseCurvePoints turns an
 * entry's groups into points, and toDevice places these before a spline or polygon is fitted in
 * device units. The spline and polygon belong to the caller and are refilled from entry to entry.
 */
#include "common/kurve/DiagramDrawing.h"

#include "common/AppSettings.h"
#include "common/NumberText.h"
#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/kurve/DiaAchse.h"
#include "common/kurve/DiagramFrame.h"
#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/SplineMonoton.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"

#include <algorithm>
#include <cmath>

double RoundUpGrainAxisMax(double largestSize)
{
    struct Step
    {
        double above;
        double axisMax;
    };
    static const Step steps[] = {{800.1, 900}, {700.1, 800}, {600.1, 700}, {500.1, 620},
                                 {400.1, 500}, {300.1, 400}, {200.1, 360}, {100.1, 200}};
    // The steps run from large to small and the first match wins. The extra 0.1 keeps a size of
    // exactly 200 at 200, while 250 goes to 360. Sizes above 900 still get 900.
    for (const Step& s : steps) {
        if (largestSize > s.above)
            return s.axisMax;
    }
    return 100.0;
}

double MaxOfNumberList(const std::string& list)
{
    double largest = 0.0;
    bool any = false;
    for (int i = 0;; ++i) {
        const std::string field = CStringTool::GetField(list, ';', i);
        if (field.empty())
            break;
        const double v = ParseDouble(field);
        // The flag lets the first number count even when it is negative, so "-5;-3" gives -3 and
        // not the initial 0.
        if (!any || v > largest)
            largest = v;
        any = true;
    }
    return largest;
}

void CreateAngledFont(Font& font, int height, int angle, const std::string& face)
{
    font = Font();
    font.height = height;
    font.width = 0;
    font.escapement = angle + 1;
    font.orientation = angle + 1;
    font.weight = 400;
    font.faceName = face;
}

bool CreateLayoutBrush(const AppSettings& settings, Brush& brush, int index)
{
    if (index < 0 || index >= AppSettings::LayoutCount)
        return false;
    brush = SolidBrush(settings.LineColor[static_cast<std::size_t>(index)]);
    return true;
}

double DegToRad(double degrees)
{
    return degrees * 3.1415926535 / 180.0;
}

void TextOutCentredBetween(DeviceContext& dc, int x1, int x2, int y, const std::string& text)
{
    dc.TextOut((x1 + x2) / 2, y, text);
}

Font FontToFit(const DeviceContext& dc, const std::string& text, int room)
{
    Font font = dc.GetFont();
    const int width = dc.GetTextExtent(text).cx;
    if (room <= 0 || width <= room || font.height <= 0)
        return font;
    // Text 1000 wide in a room of 800 takes a height of 300 down to 240. A room of 400 would give
    // 120, so the floor of 180 holds and the text still sticks out.
    const int height = std::max(font.height * 6 / 10, font.height * room / width);
    // Needs the old height for the ratio, so it has to stay before the next assignment.
    font.width = font.width * height / font.height;
    font.height = height;
    return font;
}

const AppSettings& DiagramSettings(const AppSettings* chosen)
{
    return chosen ? *chosen : CQaloApp::SettingsFor(nullptr);
}

std::vector<CPunkt> ParseCurvePoints(const std::string& text)
{
    std::vector<CPunkt> points;
    std::size_t pos = 0;
    while ((pos = text.find('{', pos)) != std::string::npos) {
        // A last group without its closing brace is read to the end of the text, and the loop then
        // stops.
        const std::size_t end = text.find('}', pos + 1);
        const std::string group = text.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
        points.emplace_back(ParseDouble(CStringTool::GetField(group, ';', 0)),
                            ParseDouble(CStringTool::GetField(group, ';', 1)));
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    return points;
}

int DrawCurveList(DeviceContext& dc, const std::string& list, const AppSettings& settings, int firstLayout,
                  const std::function<Point(double, double)>& toDevice, int offsetX, int offsetY,
                  CSplineMonoton& spline, CPolygonMonoton& polygon)
{
    int count = 0;
    for (int k = 0;; ++k) {
        const std::string pointText = CStringTool::GetField(list, '|', 3 * k);
        if (pointText.empty())
            break;
        // Counted before the curve is built, so an entry that draws nothing is included.
        ++count;
        CPunktArray devicePoints;
        for (const CPunkt& p : ParseCurvePoints(pointText)) {
            const Point d = toDevice(p.x, p.y);
            // kUnmappable is the smallest int; it is tested before the offsets are subtracted, as
            // the subtraction could overflow.
            if (d.x != CDiaAchse::kUnmappable && d.y != CDiaAchse::kUnmappable)
                devicePoints.Add(d.x - offsetX, d.y - offsetY);
        }
        CKurve& curve = CStringTool::GetField(list, '|', 3 * k + 1) == "1" ? static_cast<CKurve&>(spline)
                                                                           : static_cast<CKurve&>(polygon);
        // A curve that cannot be built (fewer than two points) draws nothing, rather than
        // the previous curve a second time.
        if (!curve.CreateAndSet(20, devicePoints))
            continue;
        Pen curvePen;
        CQaloApp::CreateLayoutPen(settings, curvePen, k < 2 ? firstLayout : 10, 20);
        PenScope pen(dc, curvePen);
        std::vector<Point> line;
        // Rounding comes first because TruncateDeviceOffset cuts toward zero: 99.7 becomes 100,
        // not 99.
        for (const CPunkt& p : curve.GetPunkte().Points())
            line.push_back(Point{TruncateDeviceOffset(std::round(p.x)), TruncateDeviceOffset(std::round(p.y))});
        dc.Polyline(line);
    }
    return count;
}
