/*
 * Derives the rectangles and anchor points of a report page from the page rectangle and a few
 * facts about the record. Compute's order matters: the logo box and bottom zone come first because
 * the title, footer, statement and note hang on them, then the chart, whose bottom sets the top of
 * the body, which in turn places the sieving data and result table.
 */
#include "trelmo/report/PageLayout.h"

#include <algorithm>
#include <cstdlib>

int PageLayout::LogoBoxHeight(int width, int height)
{
    // Widened before the sign is dropped, as the absolute value of the smallest int does not fit
    // an int.
    long long w = std::llabs(static_cast<long long>(width));
    long long h = std::llabs(static_cast<long long>(height));
    // A picture with no width or height would divide by zero or make a flat box.
    if (w == 0 || h == 0) {
        w = 1498;
        h = 310;
    }
    // 1498 x 310 gives 2790000 / 1498 = 1862; a square picture gives 9000 and is capped at 4000.
    const long long boxHeight = 9000 * h / w;
    return static_cast<int>(std::min<long long>(boxHeight, kMaxLogoHeight));
}

void PageLayout::Compute(const Rect& page, const Inputs& in)
{
    const int L = page.left;
    const int T = page.top;
    const int R = page.right;
    const int B = page.bottom;

    LogoRect = Rect{R - 9000, T, R, T - LogoBoxHeight(in.logoWidth, in.logoHeight)};
    BottomZoneRect = in.ballast ? Rect{L, B + 6200, R, B + 4500} : Rect{L, B + 2300 + in.remarkRaise, R, B};
    FooterRect = Rect{L, BottomZoneRect.bottom - 80, R, B};
    StatementRect = Rect{L, BottomZoneRect.top + 2250, R, BottomZoneRect.top};
    // Even under the tallest logo the title ends at T - 4900, which is 1300 above the chart.
    TitleRect = Rect{LogoRect.left, LogoRect.bottom, LogoRect.right, LogoRect.bottom - 900};
    ChartRect =
        in.ballast ? Rect{L + 2200, T - 6200, R - 1400, T - 12700} : Rect{L + 2100, T - 6200, R - 1300, T - 13000};
    BodyRect = Rect{L + 300, ChartRect.bottom - (in.ballast ? 1000 : 1500), R, B};
    HeaderRect = Rect{L + 300, T - 100, L + 300, T - 3600};
    NoteRect = Rect{L + 300, BottomZoneRect.top + 2750, R - 100, B + 300};
    CrushedFacesOrigin = Point{L + 500, T - 5500};
    RecycledOrigin = Point{L + 300, T - 5500};
    SectionOrigin = Point{L + 300, T - 5500};
    const int H = in.setupListHeight;
    // Set-up one wins over ballast: H + 500 stays free at the top of the body, and the result
    // table drops by the same amount.
    if (in.setupOne)
        SievingDataOrigin = Point{ChartRect.left + 2000, BodyRect.top - H - 500};
    else if (in.ballast)
        SievingDataOrigin = Point{L + 15000, BodyRect.top};
    else
        SievingDataOrigin = Point{R - 7500, BodyRect.top};
    CharacteristicsOrigin = Point{R - 3200, BodyRect.top};
    PetrographyTitleOrigin = Point{L + 2500, T - 4000};
    AlkaliOrigin = Point{L + 500, T - 5500};
    ArmourMassOrigin = Point{L + 500, T - 4500};
    ArmourSizeOrigin = Point{L + 500, T - 4500};
    if (in.setupOne)
        ResultTableOrigin = Point{R - 6500, BodyRect.top - H - 500};
    else if (in.ballast)
        ResultTableOrigin = Point{R - 8800, BodyRect.top - 1300};
    else
        ResultTableOrigin = Point{R - 8000, BodyRect.top - 3900};
    ShapeOrigin = Point{L + 500, T - 2400};
    FlakinessOrigin = Point{L + 8200, T - 2400};
    // Without ballast the remark rises with the zone's top, staying 2300 below it; with ballast it
    // stands at B + 3910 and remarkRaise has no effect.
    RemarkOrigin = Point{L + 200, in.ballast ? BottomZoneRect.bottom - 590 : B + in.remarkRaise};
    PageYAnchor1 = Point{L + 500, T - 6700};
    PageYAnchor2 = Point{L + 500, T - 9400};
    PageYAnchor3 = Point{L + 500, T - 16500};
    PageYAnchor4 = Point{L + 500, T - 16500};
    PageYAnchor5 = Point{L + 500, T - 24500};
    PageNumberOrigin = Point{R - 50, B + 50};
}
