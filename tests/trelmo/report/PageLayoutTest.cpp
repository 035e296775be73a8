/*
 * Checks the pure geometry of a report page: a printer's printable rectangle goes into Compute
 * together with a few inputs, and the resulting boxes and origins are compared with fixed numbers.
 * Lengths are hundredths of a millimetre and y grows upward, so positions further down the sheet
 * are more negative. The first test ties the rectangle used by the second to the device context of
 * the typical printer. The last test checks the logo height by itself.
 */
#include "ReportTestSupport.h"
#include "trelmo/report/PageLayout.h"

#include <gtest/gtest.h>

using namespace reporttest;

TEST(PageLayout, PrintableRectOfATypicalPrinter)
{
    RecordingDeviceContext dc(TypicalPrinter());
    const Rect page = PrintableRect(dc);
    EXPECT_EQ(page, (Rect{1200, -300, 19400, -27700}));
}

TEST(PageLayout, RectanglesOfAnA4Page)
{
    const Rect page{1200, -300, 19400, -27700};
    PageLayout layout;
    layout.Compute(page, PageLayout::Inputs{});
    // Logo box 90 mm wide, 9000 x 310 / 1498 high; the title box under it.
    EXPECT_EQ(layout.LogoRect, (Rect{10400, -300, 19400, -2162}));
    EXPECT_EQ(layout.TitleRect, (Rect{10400, -2162, 19400, -3062}));
    // This zone is 2300 high and ends on the lower edge of the page, -25400 - 2300 = -27700.
    EXPECT_EQ(layout.BottomZoneRect, (Rect{1200, -25400, 19400, -27700}));
    EXPECT_EQ(layout.ChartRect, (Rect{3300, -6500, 18100, -13300}));
    EXPECT_EQ(layout.BodyRect, (Rect{1500, -14800, 19400, -27700}));
    EXPECT_EQ(layout.HeaderRect, (Rect{1500, -400, 1500, -3900}));
    EXPECT_EQ(layout.NoteRect, (Rect{1500, -22650, 19300, -27400}));
    EXPECT_EQ(layout.SievingDataOrigin, (Point{11900, -14800}));
    EXPECT_EQ(layout.CharacteristicsOrigin, (Point{16200, -14800}));
    EXPECT_EQ(layout.ResultTableOrigin, (Point{11400, -18700}));
    EXPECT_EQ(layout.RemarkOrigin, (Point{1400, -27700}));
    EXPECT_EQ(layout.PageNumberOrigin, (Point{19350, -27650}));

    PageLayout ballast;
    PageLayout::Inputs in;
    in.ballast = true;
    ballast.Compute(page, in);
    EXPECT_EQ(ballast.ChartRect, (Rect{3400, -6500, 18000, -13000}));
    EXPECT_EQ(ballast.BodyRect.top, -14000);
    // With ballast the lower boxes stack upward from the page edge: the footer starts 80 under
    // this zone, and the statement box ends exactly where the zone begins.
    EXPECT_EQ(ballast.BottomZoneRect, (Rect{1200, -21500, 19400, -23200}));
    EXPECT_EQ(ballast.FooterRect, (Rect{1200, -23280, 19400, -27700}));
    EXPECT_EQ(ballast.StatementRect, (Rect{1200, -19250, 19400, -21500}));
    EXPECT_EQ(ballast.SievingDataOrigin, (Point{16200, -14000}));
    EXPECT_EQ(ballast.ResultTableOrigin, (Point{10600, -15300}));
    EXPECT_EQ(ballast.RemarkOrigin, (Point{1400, -23790}));

    // A second sieving puts the sample masses and results under the sieve table of height H.
    PageLayout setupOne;
    in = PageLayout::Inputs{};
    in.setupOne = true;
    // The list height plus a gap of 500 gives the shift checked below, 2480 + 500 = 2980.
    in.setupListHeight = 2480;
    setupOne.Compute(page, in);
    EXPECT_EQ(setupOne.SievingDataOrigin, (Point{5300, -14800 - 2980}));
    EXPECT_EQ(setupOne.ResultTableOrigin, (Point{12900, -14800 - 2980}));
}

TEST(PageLayout, LogoBoxFollowsThePictureAspect)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
        int boxHeight;
    };
    // The height is the 9000 wide box scaled by the picture's aspect: 9000 x 200 / 800 = 2250. The
    // 100 x 1000 picture would need 90000 and is held at the maximum.
    const Case cases[] = {
        {"default aspect", 1498, 310, 1862},
        {"800 x 200 picture", 800, 200, 2250},
        {"no width: default, no division by zero", 0, 200, 1862},
        {"no height: default", 400, 0, 1862},
        {"top-down picture (negative height)", 800, -200, 2250},
        {"very tall picture stays in the header", 100, 1000, PageLayout::kMaxLogoHeight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageLayout::LogoBoxHeight(c.width, c.height), c.boxHeight) << c.name;
}
