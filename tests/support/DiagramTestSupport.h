#pragma once

// Shared set-up of the diagram tests: line layouts that can be told apart by colour, and the
// layouts the report pages give the diagrams (through the report's own set-up).

#include "common/AppSettings.h"
#include "common/kurve/DiaLayout.h"
#include "common/platform/RecordingDeviceContext.h"
#include "trelmo/report/DiagrammTeil.h"

#include <string>
#include <vector>

namespace diagramtest {

// Layout i draws in red i with width factor 2 (pen width 40 at unit 20).
inline AppSettings DistinctLayouts()
{
    AppSettings s;
    for (int i = 0; i < AppSettings::LayoutCount; ++i) {
        s.LineColor[static_cast<std::size_t>(i)] = MakeColorref(i + 1, 0, 0);
        s.LineWidthFactor[static_cast<std::size_t>(i)] = 2;
        s.LinePenStyle[static_cast<std::size_t>(i)] = 0;
    }
    return s;
}

// The layout index a recorded pen or brush colour stands for.
inline int LayoutOf(COLORREF color)
{
    return ColorRed(color) - 1;
}

inline LogDiaLayout GradingLayout(double xMin, double xMax, int left = 2000, int top = -3000, int width = 8000,
                                  int height = 8000)
{
    LogDiaLayout l;
    InitDiaLayout(l, Rect{left, top, left + width, top - height});
    l.xMin = xMin;
    l.xMax = xMax;
    l.yCaption = "Siebdurchgang in M.-%";
    l.title = "Korndurchmesser [mm]";
    return l;
}

inline std::vector<const DcRecord*> Records(const RecordingDeviceContext& dc, DcRecordKind kind)
{
    return dc.Find(kind);
}

// LineTo records drawn with the pen of a line layout.
inline std::vector<const DcRecord*> LinesOfLayout(const RecordingDeviceContext& dc, int layout)
{
    std::vector<const DcRecord*> out;
    for (const DcRecord* r : dc.Find(DcRecordKind::LineTo))
        if (LayoutOf(r->state.pen.color) == layout)
            out.push_back(r);
    return out;
}

// The first TextOut of the text whose reference point has this y.
inline const DcRecord* FindTextAtY(const RecordingDeviceContext& dc, const std::string& text, int y)
{
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
        if (r->text == text && r->points.at(0).y == y)
            return r;
    return nullptr;
}

} // namespace diagramtest
