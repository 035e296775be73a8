#pragma once

#include "brenlo/StatPages.h"
#include "brenlo/StatTabelle.h"
#include "common/platform/DrawTypes.h"

#include <string>

class CBrenloDoc;
class DeviceContext;
class RequirementSet;
struct AppSettings;
struct StatisticsPrintSettings;

// Draws one printed page of a statistic in 1/100 mm (y up): footer, header band, column
// heads, test rows, statistics band and legend, or the grading chart on the chart page.
class StatPrintPage
{
public:
    // page: the sheet, top 0 and bottom -height. logo: the settings whose logo picture the
    // header shows when the print settings ask for it (none: no logo box).
    static void Draw(DeviceContext& dc, const Rect& page, const StatPageInfo& info, int pageNumber, int pageCount,
                     const CBrenloDoc& doc, const StatTabelle& table, const StatisticsPrintSettings& settings,
                     const RequirementSet& requirements, const AppSettings* logo = nullptr);

    // The columns a page shows: the basic columns, then its part's.
    static std::vector<int> PageColumns(const StatTabelle& table, const StatPageInfo& info);
};
