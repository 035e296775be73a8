#pragma once

// Shared set-up of the report tests: the sample data folder's records, an A4 page as a
// typical printer gives it, and checks over everything a page drew.

#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/platform/RecordingDeviceContext.h"
#include "tests/support/SampleData.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DruckSeite.h"
#include "trelmo/report/PrintPages.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace reporttest {

inline const std::vector<CVersuch>& SampleRecords()
{
    static const std::vector<CVersuch> records = [] {
        std::vector<CVersuch> loaded;
        LoadTestDatabase(loaded, SampleDataFolder());
        return loaded;
    }();
    return records;
}

// The first sample record whose report is exactly these pages.
inline CVersuch SampleWithPages(const std::string& letters)
{
    for (const CVersuch& r : SampleRecords()) {
        if (PageLettersOf(r) == letters)
            return r;
    }
    return CVersuch();
}

// A printer that reports 200 x 287 mm printable and 5 mm offsets at 600 dpi: with the
// default margins the page rectangle is (1200, -300, 19400, -27700).
inline DeviceCapsTable TypicalPrinter()
{
    DeviceCapsTable caps = DeviceCapsTable::A4Printer600();
    caps.horzSize = 200;
    caps.vertSize = 287;
    caps.physicalOffsetX = 118; // 5 mm at 600 dpi
    caps.physicalOffsetY = 118;
    return caps;
}

inline Rect PrintableRect(RecordingDeviceContext& dc)
{
    AppSettings settings;
    Rect rect;
    CQaloApp::GetPrintableRect(settings, dc, rect);
    return rect;
}

// Line layouts as shipped: black thin lines, the measured curve stronger.
inline const AppSettings& PlainSettings()
{
    static const AppSettings settings = [] {
        AppSettings s;
        s.LineWidthFactor.fill(1);
        s.LineWidthFactor[5] = 2;
        return s;
    }();
    return settings;
}

// Page n of the record, bound to the plain settings.
inline std::unique_ptr<CDruckSeite> MakePage(const CVersuch& record, int number = 1)
{
    auto page = std::make_unique<CDruckSeite>();
    page->SetSettings(&PlainSettings());
    page->Init(&record, number);
    return page;
}

// The page rectangle of the typical printer with the default margins.
inline constexpr Rect kPage{1200, -300, 19400, -27700};

// Page n of the record laid out on the page, its fonts made, without drawing.
inline std::unique_ptr<CDruckSeite> LaidOut(const CVersuch& record, int number = 1)
{
    auto page = MakePage(record, number);
    RecordingDeviceContext scratch(TypicalPrinter());
    page->PrintPage(scratch, kPage);
    page->LayoutPage();
    return page;
}

// The corners of what a record covers on the page, in page coordinates (the diagrams draw
// with the window origin moved to their corner).
struct Extent
{
    double left = 1e18, top = -1e18, right = -1e18, bottom = 1e18;
    Point origin;
    void Add(double x, double y)
    {
        x -= origin.x;
        y -= origin.y;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    bool Empty() const { return left > right; }
};

inline void AddRun(Extent& e, const TextRun& run)
{
    if (run.text.empty())
        return;
    for (double along : {0.0, static_cast<double>(run.width)}) {
        for (double across : {static_cast<double>(run.ascent), -static_cast<double>(run.descent)}) {
            e.Add(run.origin.x + run.direction.x * along + run.up.x * across,
                  run.origin.y + run.direction.y * along + run.up.y * across);
        }
    }
}

inline Extent ExtentOf(const DcRecord& r)
{
    Extent e;
    e.origin = r.state.windowOrg;
    switch (r.kind) {
    case DcRecordKind::LineTo:
    case DcRecordKind::Polyline:
    case DcRecordKind::Polygon:
        for (const Point& p : r.points)
            e.Add(p.x, p.y);
        break;
    case DcRecordKind::TextOut:
    case DcRecordKind::DrawText:
        for (const TextRun& run : r.lines)
            AddRun(e, run);
        break;
    default:
        e.Add(r.rect.left, r.rect.top);
        e.Add(r.rect.right, r.rect.bottom);
        break;
    }
    return e;
}

// The records drawn outside the rectangle, except the version text in the left margin.
inline std::vector<std::string> OutsidePage(const RecordingDeviceContext& dc, const Rect& page)
{
    std::vector<std::string> out;
    for (const DcRecord& r : dc.Records()) {
        if (r.kind == DcRecordKind::TextOut && r.text == CDruckSeite::kVersionText)
            continue;
        const Extent e = ExtentOf(r);
        if (e.Empty())
            continue;
        if (!std::isfinite(e.left) || e.left < page.left || e.right > page.right || e.bottom < page.bottom
            || e.top > page.top)
            out.push_back(r.text.empty() ? "kind " + std::to_string(static_cast<int>(r.kind)) : r.text);
    }
    return out;
}

// Index of the first TextOut or DrawText of the text; -1 when there is none.
inline int IndexOfText(const RecordingDeviceContext& dc, const std::string& text)
{
    const auto& records = dc.Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if ((records[i].kind == DcRecordKind::TextOut || records[i].kind == DcRecordKind::DrawText)
            && records[i].text == text)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace reporttest
