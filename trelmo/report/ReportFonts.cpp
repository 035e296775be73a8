/*
 * Builds the fixed set of fonts for a report page, with Create passing face, height, weight and
 * direction for each one through Make.
 */
#include "trelmo/report/ReportFonts.h"

namespace {
constexpr int kHorizontal = 1;
constexpr int kVertical = 2701;
constexpr const char* kCourier = "Courier New";
constexpr const char* kTimes = "Times New Roman";
} // namespace

Font ReportFonts::Make(const char* face, int height, int weight, int escapement)
{
    Font f;
    f.height = height;
    f.width = 0;
    f.escapement = escapement;
    // Kept equal to the escapement so that the characters turn together with their line.
    f.orientation = escapement;
    f.weight = weight;
    f.faceName = face;
    return f;
}

void ReportFonts::Create()
{
    Courier330 = Make(kCourier, 330, 400, kHorizontal);
    Courier330Bold = Make(kCourier, 330, 700, kHorizontal);
    Courier280Semibold = Make(kCourier, 280, 600, kHorizontal);
    // Weight 600 although the name does not say so, as with Symbol330 below; the number in each
    // name is the height passed here.
    Courier330Vertical = Make(kCourier, 330, 600, kVertical);
    Times250 = Make(kTimes, 250, 400, kHorizontal);
    Times310 = Make(kTimes, 310, 400, kHorizontal);
    Times310Bold = Make(kTimes, 310, 700, kHorizontal);
    Times310Vertical = Make(kTimes, 310, 400, kVertical);
    Times420 = Make(kTimes, 420, 400, kHorizontal);
    Times450Vertical = Make(kTimes, 450, 400, kVertical);
    Symbol330 = Make("Symbol", 330, 600, kHorizontal);
    Arial350 = Make("Arial", 350, 400, kHorizontal);
    Courier450 = Make(kCourier, 450, 400, kHorizontal);
}
