/*
 * Checks the small status marks by drawing them into a device context that records each call. The
 * status selects the fill colour and whether a face is drawn on it. Drawing must leave the state
 * of the context as it was.
 */
#include "common/kurve/TestStatusMark.h"
#include "common/platform/RecordingDeviceContext.h"

#include <gtest/gtest.h>

TEST(TestStatusMark, ColourAndFace)
{
    RecordingDeviceContext dc(DeviceCapsTable::A4Printer600(), MapMode::Text);
    const Rect square{10, 20, 22, 30};
    struct Case
    {
        int status;
        COLORREF colour;
        bool face;
    };
    // An unknown status such as -1, 4 or 12 is filled with magenta and has no face. The lowest
    // byte of a COLORREF is red, so 0x0000FF for status 9 is red and not blue.
    const Case cases[] = {{0, 0xFFFFFF, false}, {1, 0x000000, false}, {-1, 0xFF00FF, false}, {4, 0xFF00FF, false},
                          {7, 0x0080FF, true},  {8, 0x00BF00, true},  {9, 0x0000FF, true},   {12, 0xFF00FF, false}};
    for (const Case& c : cases) {
        // The records of the previous status are dropped, or the fill count would grow with each
        // pass. The state is marked just before drawing as the baseline for the check below.
        dc.ClearRecords();
        dc.MarkState();
        DrawTestStatusMark(dc, square, c.status);
        const auto fills = dc.Find(DcRecordKind::FillSolidRect);
        ASSERT_EQ(fills.size(), 1u) << c.status;
        EXPECT_EQ(fills[0]->color, c.colour) << c.status;
        EXPECT_EQ(fills[0]->rect.left, 10);
        EXPECT_EQ(dc.Find(DcRecordKind::LineTo).size(), c.face ? 7u : 0u) << c.status;
        EXPECT_TRUE(dc.StateIsAsMarked()) << dc.StateChangesSinceMark();
    }
    // The smile: mouth from (x-3, y+1) via (x-1, y+2) and (x+1, y+2) to (x+4, y), centre (16, 25).
    dc.ClearRecords();
    DrawTestStatusMark(dc, square, 8);
    const auto lines = dc.Find(DcRecordKind::LineTo);
    ASSERT_EQ(lines.size(), 7u);
    // Of the seven lines of a face, the last three, 4 to 6, form the mouth.
    EXPECT_EQ(lines[4]->points[0].x, 13);
    EXPECT_EQ(lines[4]->points[0].y, 26);
    EXPECT_EQ(lines[6]->points[1].x, 20);
    EXPECT_EQ(lines[6]->points[1].y, 25);
}

TEST(TestStatusMark, PassFailMarkIsAGlyph)
{
    RecordingDeviceContext dc(DeviceCapsTable::A4Printer600(), MapMode::Text);
    const Rect square{0, 0, 12, 10};
    DrawPassFailMark(dc, square, false);
    ASSERT_EQ(dc.Find(DcRecordKind::FillSolidRect).size(), 1u);
    EXPECT_EQ(dc.Find(DcRecordKind::FillSolidRect)[0]->color, MakeColorref(255, 0, 0));
    const auto lines = dc.Find(DcRecordKind::LineTo);
    ASSERT_EQ(lines.size(), 7u);
    // Frown: from (x-3, y+2) down to (x+4, y+3), centre (6, 5).
    EXPECT_EQ(lines[4]->points[0], (Point{3, 7}));
    // The mouth ends one unit lower than it starts, at y 8 after 7, whereas the smile above ends
    // one unit higher, at 25 after 26.
    EXPECT_EQ(lines[6]->points[1], (Point{10, 8}));
    EXPECT_TRUE(dc.StateIsAsConstructed()) << dc.StateChangesSinceConstruction();
}
