// Damaged and missing data on report pages: the page still prints, the item stays empty, and
// nothing lands outside the page.
#include "ReportTestSupport.h"
#include "common/StringTool.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

using namespace reporttest;

namespace {

// A page-A record whose grading fields are given.
CVersuch PageA(const std::string& sizes, const std::string& masses, const std::string& passings)
{
    // Sizes, masses and passings each go into two parts, so both places hold the same damaged
    // text.
    CVersuch r = SampleWithPages("A");
    r.SetFieldPart(6, 0, sizes);
    r.SetFieldPart(3, 2, sizes);
    r.SetFieldPart(3, 8, masses);
    r.SetFieldPart(3, 9, masses);
    r.SetFieldPart(3, 1, passings);
    r.SetFieldPart(3, 10, passings);
    return r;
}

// Prints page 1 of the record after the pages were built (signature loaded) and checks the
// page; returns the recording.
void PrintAndCheck(CVersuch& record, RecordingDeviceContext& dc, const char* name,
                   const AppSettings& settings = PlainSettings())
{
    // Returns nothing because ASSERT_FALSE leaves the function with a plain return; callers read
    // the result from dc. The context can be used again for the next record, as its records are
    // cleared before printing.
    std::vector<std::unique_ptr<CDruckSeite>> pages;
    BuildPrintPages(record, pages);
    ASSERT_FALSE(pages.empty()) << name;
    // The page is given the settings' address, so the object has to live until PrintPage is done.
    pages[0]->SetSettings(&settings);
    const Rect rect = PrintableRect(dc);
    dc.ClearRecords();
    pages[0]->PrintPage(dc, rect);
    EXPECT_EQ(OutsidePage(dc, rect), std::vector<std::string>{}) << name;
    EXPECT_TRUE(dc.StateIsAsConstructed()) << name << ": " << dc.StateChangesSinceConstruction();
    // The header label shows that the page really printed: an empty recording would pass the two
    // checks above.
    EXPECT_NE(dc.FindText("Prüf.-Nr.:"), nullptr) << name;
}

// Builds 70 bytes in memory: a 14 byte file header, a 40 byte info header and two rows of 8 bytes.
// Two pixels of 3 bytes make 6, padded to the next multiple of 4.
std::vector<std::uint8_t> SmallBmp()
{
    // 2 x 2 pixels, 24 bits, rows padded to 8 bytes.
    std::vector<std::uint8_t> b(14 + 40 + 16, 0);
    // Bitmap headers are little-endian, so the lowest byte is written first whatever the machine.
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    // The pixels start after both headers, at 14 + 40 = 54.
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 2);
    // One colour plane and 24 bits per pixel are 16 bit values; their high bytes stay 0 from the
    // vector's start value.
    b[26] = 1;
    b[28] = 24;
    put32(34, 16);
    return b;
}

} // namespace

TEST(BadInput, DamagedGradingFieldsStillPrint)
{
    struct Case
    {
        const char* name;
        std::string sizes;
        std::string masses;
        std::string passings;
    };
    std::string manySizes;
    std::string manyMasses;
    // 300 sieves in falling order, from 300 down to 1, each with the same mass.
    for (int i = 0; i < 300; ++i) {
        manySizes += (i ? ";" : "") + std::to_string(300 - i);
        manyMasses += (i ? ";" : "") + std::string("1.0");
    }
    // The second case mixes words, gaps, negative values, a number too large for a double (1e400)
    // and "nan", which number parsers accept. Its three lists also differ in length.
    const Case cases[] = {
        {"empty grading", "", "", ""},
        {"texts that are no numbers", "abc;;-5;0;1e400;nan", "x;;y", "x;200;-3;;100.0x"},
        {"sieve list longer than the table", manySizes, manyMasses, manyMasses},
    };
    RecordingDeviceContext dc(TypicalPrinter());
    for (const Case& c : cases) {
        CVersuch record = PageA(c.sizes, c.masses, c.passings);
        // A requirement group whose brace is never closed, and below it a part made of separators
        // alone.
        record.SetFieldPart(4, 0, "{broken@row");
        record.SetFieldPart(3, 32, "@@@");
        PrintAndCheck(record, dc, c.name);
        // The table stays above the signature field; rows that do not fit are left out.
        int lowest = 0;
        // The table's cells are recognised by their face, their right-top alignment and their
        // place in the left part of the page. With y growing upwards the smallest y is the lowest
        // row.
        for (const DcRecord* r : dc.Find(DcRecordKind::TextOut))
            if (r->state.font.faceName == "Courier New" && r->points[0].x < 10000
                && r->state.textAlign == (TextAlign::Right | TextAlign::Top))
                lowest = std::min(lowest, r->points[0].y);
        // y is the top of the text, so 330 are taken off for the row itself. What remains must lie
        // above the signature field, whose upper edge is 2250 above the page's bottom.
        EXPECT_GE(lowest - 330, PrintableRect(dc).bottom + 2300) << c.name;
    }
}

TEST(BadInput, MissingOrDamagedPicturesLeaveTheirItemEmpty)
{
    TestFolder folder("report-pictures");
    const std::filesystem::path damaged = folder.Path() / "kaputt.bmp";
    // The file begins with the letters of a bitmap, so the first two bytes are right and the rest
    // cannot be read as headers.
    std::ofstream(damaged, std::ios::binary) << "BM this is no bitmap";
    const std::filesystem::path good = folder.Path() / "unterschrift.bmp";
    {
        const std::vector<std::uint8_t> bmp = SmallBmp();
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before a page reads them.
        std::ofstream(good, std::ios::binary)
            .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    }
    RecordingDeviceContext dc(TypicalPrinter());
    // The first file does not exist, the second exists but is damaged; both must leave the caption
    // in place and draw no picture.
    for (const std::filesystem::path& file : {folder.Path() / "fehlt.bmp", damaged}) {
        CVersuch record = SampleWithPages("A");
        record.SetFieldPart(1, 25, file.string());
        PrintAndCheck(record, dc, file.filename().c_str());
        EXPECT_NE(dc.FindText("Datum / Unterschrift"), nullptr) << file;
        EXPECT_TRUE(dc.Find(DcRecordKind::BitmapStretched).empty()) << file;
    }
    // A readable signature takes the caption's place, stretched into its field.
    CVersuch signed_ = SampleWithPages("A");
    signed_.SetFieldPart(1, 25, good.string());
    PrintAndCheck(signed_, dc, "signature");
    EXPECT_EQ(dc.FindText("Datum / Unterschrift"), nullptr);
    ASSERT_EQ(dc.Find(DcRecordKind::BitmapStretched).size(), 1u);
    const Rect page = PrintableRect(dc);
    // Both rectangles are normalised, so the order in which the corners were given does not
    // matter.
    EXPECT_EQ(dc.Find(DcRecordKind::BitmapStretched)[0]->rect.Normalized(),
              (Rect{page.left + 11200, page.bottom + 2250, page.right - 100, page.bottom + 50}).Normalized());

    // The logo setting on without a logo picture: the box with its diagonals.
    AppSettings noLogo = PlainSettings();
    noLogo.PrintLogo = 1;
    CVersuch record = SampleWithPages("A");
    PrintAndCheck(record, dc, "no logo", noLogo);
    int diagonals = 0;
    // A line whose x and y both change is a diagonal; the sides of the box and the table rules
    // change one of them.
    for (const DcRecord* r : dc.Find(DcRecordKind::LineTo))
        diagonals += r->points[0].x != r->points[1].x && r->points[0].y != r->points[1].y ? 1 : 0;
    EXPECT_GE(diagonals, 2);
}

TEST(BadInput, OverlongTextsGoOnInFurtherLinesInsideTheirFields)
{
    CVersuch record = SampleWithPages("A");
    // 250 letters without a blank offer no place to wrap, so the line has to be broken inside the
    // word.
    const std::string longLine(250, 'W');
    const std::string designation = "Kies 0/32 " + std::string(120, 'x');
    const std::string customer = "Kunde " + std::string(200, 'k');
    record.SetFieldPart(1, 14, longLine + "#CRLF#kurz");
    record.SetFieldPart(18, 0, designation);
    record.SetFieldPart(1, 20, customer);
    RecordingDeviceContext dc(TypicalPrinter());
    PrintAndCheck(record, dc, "long texts");
    const Rect page = PrintableRect(dc);
    // The remark line ends before the signature field's rule, and goes on below: whole.
    std::string remark;
    std::string title;
    std::string kunde;
    for (const DcRecord* r : dc.Find(DcRecordKind::TextOut)) {
        if (r->text.rfind("WWW", 0) == 0) {
            // The drawn width is added to the start, since the right end of each piece must stay
            // left of the signature field, which begins at 11200.
            EXPECT_LT(r->points[0].x + r->lines[0].width, page.left + 11000) << r->text.size();
            // The pieces are joined without a separator, so the comparison with longLine fails if
            // one letter is lost or drawn twice.
            remark += r->text;
        }
        if (r->text.find("xxx") != std::string::npos || r->text.rfind("Kies 0/32", 0) == 0)
            title += title.empty() ? r->text : " " + r->text;
        if (r->text.find("kkk") != std::string::npos || r->text == "Kunde")
            kunde += kunde.empty() ? r->text : " " + r->text;
    }
    EXPECT_EQ(remark, longLine);
    EXPECT_NE(dc.FindText("kurz"), nullptr);
    // Title and customer whole, in as many lines as they need (a word longer than a line is
    // broken inside).
    std::string joined = title;
    // Where a line breaks, a blank may vanish or the join above may add one, so both sides are
    // compared without blanks.
    CStringTool::FindReplace(joined, " ", "", true);
    std::string expected = designation;
    CStringTool::FindReplace(expected, " ", "", true);
    // The last 120 characters are the long word of x alone, and it must come out whole.
    EXPECT_NE(joined.find(expected.substr(expected.size() - 120)), std::string::npos) << title;
    joined = kunde;
    CStringTool::FindReplace(joined, " ", "", true);
    EXPECT_EQ(joined, "Kunde" + std::string(200, 'k'));
}
