// Pages E and F of an armourstone record, and the size distribution on them.
#include "trelmo/report/DruckSeite.h"

#include "common/MendTextIds.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/ArmourTextIds.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/StoredProgramText.h"

#include <algorithm>

namespace {

constexpr int kRow = 390;
// Distance between two stones in the shape table; its smaller type allows closer rows than the
// other tables' kRow.
constexpr int kStoneRow = 240;
constexpr int kTextInset = 40; // a row's text starts this far below its top line
const Pen kArmourPen{PenStyle::Solid, 5, MakeColorref(0, 0, 0)};

std::string Item(const std::string& list, char separator, int i)
{
    return CStringTool::GetField(list, separator, i);
}

// The stone-shape table: number, length, thickness, ratio, badly-shaped mark.
constexpr int kShapeWidths[5] = {500, 1050, 1050, 1050, 1050};

// Fills six edges for the five columns; from x = 0 they are 0, 500, 1550, 2600, 3650 and 4700. The
// header and the rows both take their edges from here, which keeps them in line.
void ShapeColumns(int x, int xs[6])
{
    xs[0] = x;
    for (int j = 0; j < 5; ++j)
        xs[j + 1] = xs[j] + kShapeWidths[j];
}

// Here y is the header's lower edge: the header is built 700 upwards from it, and the rows hang
// below the same y. The line at y itself is left to the caller.
void PrintStoneShapeTableHeader(DeviceContext& dc, int x, int y)
{
    int xs[6];
    ShapeColumns(x, xs);
    for (int xi : xs)
        DrawLine(dc, xi, y, xi, y + 700);
    // The extra 20 makes this line end at x + 4720, like the lines the caller draws at the top and
    // bottom of the rows.
    DrawLine(dc, xs[0], y + 700, xs[5] + 20, y + 700);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const std::string thickness = MakeTranslatedText(kTextStoneThickness, "Dicke");
    const std::string upper[5] = {MakeTranslatedText(6288, "Nr."), MakeTranslatedText(kTextStoneLength, "Länge"),
                                  thickness, MakeTranslatedText(kTextStoneLengthPer, "Länge /"),
                                  MakeTranslatedText(kTextStoneBadly, "Schlecht")};
    // The thickness word serves twice: as a column head of its own, and as the divisor under
    // "Länge /" in the ratio column.
    const std::string lower[5] = {"", "[cm]", "[cm]", thickness, MakeTranslatedText(kTextStoneShaped, "geformt")};
    for (int j = 0; j < 5; ++j) {
        dc.TextOut(xs[j] + 100, y + 650, upper[j]);
        dc.TextOut(xs[j] + 100, y + 350, lower[j]);
    }
}

void PrintStoneShapeTableRow(DeviceContext& dc, int x, int y, const std::string& number, const std::string& length,
                             const std::string& thickness, const std::string& ratio, const std::string& mark)
{
    int xs[6];
    ShapeColumns(x, xs);
    // The uprights are 280 long while rows are kStoneRow = 240 apart, so those of neighbouring
    // rows overlap and leave no gaps.
    for (int xi : xs)
        DrawLine(dc, xi, y, xi, y - 280);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(xs[1] - 50, y, number);
    dc.TextOut(xs[2] - 50, y, length);
    dc.TextOut(xs[3] - 50, y, thickness);
    dc.TextOut(xs[4] - 50, y, ratio);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.TextOut(xs[4] + (xs[5] - xs[4]) / 2, y, mark);
}

} // namespace

// Turns the space in a category name into the tag that DrawTaggedText is given, so "AB 12" becomes
// "AB<t>12". The size and the mass pages both pass their category through here.
std::string CDruckSeite::ArmourCategoryMarkup(const std::string& name)
{
    std::string markup = name;
    CStringTool::FindReplace(markup, " ", "<t>", true);
    return markup;
}

int CDruckSeite::ArmourTop(int originY) const
{
    // A header block of many lines ends below the origin; the headings then follow it, and
    // the chart gives up the height they moved down.
    constexpr int kGap = 150;
    // A header bottom of 0 stands for none recorded. Otherwise the lower of the two heights wins:
    // with the origin at -5000, a header ending at -6000 gives -6150, while one ending at -4000
    // leaves -5000.
    return m_headerBottom != 0 ? std::min(originY, m_headerBottom - kGap) : originY;
}

// The first part of the stored field picks the kind of record: "1" is the size distribution, with
// variant 0 for the tables and chart and any other variant for the stone shapes. Everything else
// is a mass distribution, which handles the variant itself.
void CDruckSeite::PrintArmourstonePage(DeviceContext& dc, int variant)
{
    DcStateSaver saver(dc, -1);
    const std::string field(m_record->GetField(Fld::Armourstone));
    if (CStringTool::GetField(field, '|', 0) == "1") {
        if (variant == 0)
            PrintArmourSizeDistribution(dc);
        else
            PrintStoneShapeTable(dc);
    } else {
        PrintArmourMassDistribution(dc, variant);
    }
    saver.Restore();
}

// The stored field is one text cut at '|', and each table receives its parts by position.
// Everything except the chart's lower edge is placed from y0, so a long header moves it all down
// together.
void CDruckSeite::PrintArmourSizeDistribution(DeviceContext& dc)
{
    const std::string field(m_record->GetField(Fld::Armourstone));
    const auto part = [&field](int n) { return CStringTool::GetField(field, '|', n); };
    const int x0 = m_layout.ArmourSizeOrigin.x;
    const int y0 = ArmourTop(m_layout.ArmourSizeOrigin.y);
    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SelectPen(kArmourPen);
    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(x0, y0, MakeTranslatedText(6405, "Kategorie:"));
    DrawTaggedText(dc, x0 + 2500, y0, ArmourCategoryMarkup(part(2)));
    dc.TextOut(x0, y0 - 500, MakeTranslatedText(6406, "Siebtabelle"));
    PrintArmourSieveTable(dc, x0, y0 - 1000, part(10), part(11), part(12), part(13), part(14), part(9));
    // Font and alignment are set again, so the two headings do not depend on what the sieve table
    // left selected.
    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(x0, y0 - 6500, MakeTranslatedText(6407, "Anforderungen an den Siebdurchgang"));
    dc.TextOut(x0 + 9000, y0 - 6500, MakeTranslatedText(6409, "Größenverteilung für die Kategorie"));
    PrintArmourRequirementTable(dc, x0, y0 - 7000, part(15), part(16), part(17), part(18));
    PrintStoneShapeSummary(dc, x0 + 9000, y0 - 7000, part(7));
    // The top follows the shifted y0 while the bottom stays tied to the layout's origin. With the
    // origin at -5000 the chart reaches from -16000 to -25000; moved down by 1000 it starts at
    // -17000 and is 8000 high instead of 9000.
    m_chart.DrawArmourGradingChart(dc, Rect{x0, y0 - 11000, x0 + 17000, m_layout.ArmourSizeOrigin.y - 20000}, field);
}

// Draws one head row and one row per sieve, and returns the row count with the head included. The
// sieve list alone sets the count; the other three lists are read at the same index.
int CDruckSeite::PrintArmourRequirementTable(DeviceContext& dc, int a, int b, const std::string& sieves,
                                             const std::string& actual, const std::string& required,
                                             const std::string& fulfilled)
{
    // The blank is the separator here, so blanks at the ends would stand for empty entries and put
    // the sizes out of step with the other lists.
    std::string list = sieves;
    while (!list.empty() && list.back() == ' ')
        list.pop_back();
    while (!list.empty() && list.front() == ' ')
        list.erase(0, 1);
    const int rows = CStringTool::GetFieldCount(list, ' ') + 1;
    const int edges[5] = {a, a + 2100, a + 3600, a + 5100, a + 6600};
    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    for (int row = 0; row < rows; ++row) {
        const int top = b - kRow * row;
        DrawLine(dc, a, top, a + 6600, top);
        for (int edge : edges)
            DrawLine(dc, edge, top, edge, top - kRow);
        const int y = top - kTextInset;
        if (row == 0) {
            // A head longer than its column (a translation) is set smaller: right-aligned in
            // full it would run into the head left of it.
            auto head = [&](int right, int left, const std::string& text) {
                // The room is the column less 150 on each side: the first head ends at a + 1950
                // and gets 1950 - 0 - 150 = 1800 of its 2100.
                const Font previous = dc.SelectFont(FontToFit(dc, text, right - left - 150));
                dc.TextOut(right, y, text);
                dc.SelectFont(previous);
            };
            head(a + 1950, a, MakeTranslatedText(kTextArmourSieveColumn, "Sieb [mm]"));
            head(a + 3450, a + 2100, MakeTranslatedText(6395, "Ist [%]"));
            head(a + 4950, a + 3600, MakeTranslatedText(6396, "Soll [%]"));
            head(a + 6450, a + 5100, MakeTranslatedText(6397, "erfüllt?"));
            // Row 0 holds only the heads, so the values of row n are entry n - 1.
            continue;
        }
        const std::string size = Item(list, ' ', row - 1);
        const std::size_t dot = size.find('.');
        // A size is split at its point so that whole numbers line up: for "31.5", "31" ends at
        // 1740 and ".5" at 1980. Without a point the whole text goes to the first place and
        // nothing to the second.
        dc.TextOut(a + 1740, y, size.substr(0, dot));
        if (dot != std::string::npos)
            dc.TextOut(a + 1980, y, size.substr(dot));
        dc.TextOut(a + 3450, y, Item(actual, ' ', row - 1));
        dc.TextOut(a + 4950, y, Item(required, ' ', row - 1));
        dc.TextOut(a + 6450, y, StoredProgramText::Choice(Item(fulfilled, ' ', row - 1), {kTextWbsYes, kTextWbsNo}));
    }
    // Each row draws only its upper line, so the last one needs closing.
    DrawLine(dc, a, b - kRow * rows, a + 6600, b - kRow * rows);
    return rows;
}

// Five rows over five columns, filled from a summary cut at '@': entry 0 is the category text, 1
// to 4 the figures of the last row, 5 the verdict.
void CDruckSeite::PrintStoneShapeSummary(DeviceContext& dc, int x, int y, const std::string& summary)
{
    const int edges[6] = {x, x + 2000, x + 3500, x + 5000, x + 6500, x + 8000};
    for (int row = 0; row < 5; ++row) {
        const int top = y - kRow * row;
        // No line is drawn between rows 2 and 3, because together they form one head of two text
        // lines.
        if (row != 3)
            DrawLine(dc, x, top, x + 8000, top);
        for (int edge : edges) {
            if (row < 3 && edge == x + 3500)
                continue; // the middle cells of the first three rows span two columns
            DrawLine(dc, edge, top, edge, top - kRow);
        }
    }
    DrawLine(dc, x, y - 5 * kRow, x + 8000, y - 5 * kRow);
    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    // The text is centred on dx, so each dx is the middle of its cell: 2750 lies between 2000 and
    // 3500, and 3500 is the middle of the joined cell from 2000 to 5000.
    const auto at = [&](int dx, int row, const std::string& text) {
        dc.TextOut(x + dx, y - kRow * row - kTextInset, text);
    };
    at(1000, 0, MakeTranslatedText(6410, "Kategorie"));
    at(3500, 0, StoredProgramText::Choice(Item(summary, '@', 0), {kTextShapeDeclared}));
    at(1000, 2, MakeTranslatedText(kTextArmourValidValues, "Anz. gültige"));
    at(3500, 2, MakeTranslatedText(6411, "Schlecht geformt"));
    at(5750, 2, MakeTranslatedText(6412, "Sollwert"));
    at(7250, 2, MakeTranslatedText(6413, "Anford."));
    at(1000, 3, MakeTranslatedText(6414, "Werte"));
    at(2750, 3, MakeTranslatedText(6415, "Anzahl"));
    at(4250, 3, "[%]");
    at(5750, 3, "[%]");
    at(7250, 3, MakeTranslatedText(6416, "erfüllt?"));
    at(1000, 4, Item(summary, '@', 1));
    at(2750, 4, Item(summary, '@', 2));
    at(4250, 4, Item(summary, '@', 3));
    at(5750, 4, Item(summary, '@', 4));
    const std::string met = Item(summary, '@', 5);
    // A verdict other than "1" or "0", an empty one included, leaves the cell blank.
    if (met == "1")
        at(7250, 4, kTextWbsYes.Printed());
    else if (met == "0")
        at(7250, 4, kTextWbsNo.Printed());
}

// Lists the stones in three blocks side by side. The row counts are fixed, so numbers and frames
// are printed to the end even where the stored lists are shorter.
void CDruckSeite::PrintStoneShapeTable(DeviceContext& dc)
{
    const std::string field(m_record->GetField(Fld::Armourstone));
    const auto part = [&field](int n) { return CStringTool::GetField(field, '|', n); };
    const int L = m_pageRect.left;
    const int x0 = m_layout.ArmourSizeOrigin.x;
    const int y0 = ArmourTop(m_layout.ArmourSizeOrigin.y);
    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SelectPen(kArmourPen);
    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(x0, y0, MakeTranslatedText(kTextArmourShapeTableTitle, "Tabelle der Steinform"));
    dc.SelectFont(m_fonts.Times250);
    const std::string lengths = part(5), thicknesses = part(6), ratios = part(19), marks = part(20);
    // The blocks are placed from the page's left edge, not from the layout's origin; 5500 apart
    // and 4720 wide, they leave 780 between them.
    const int blockX[3] = {L + 300, L + 5800, L + 11300};
    const int blockRows[3] = {80, 80, 70};
    // The header rises 700 above y, so 1200 leaves 500 for the title.
    const int y = y0 - 1200;
    int number = 1;
    for (int block = 0; block < 3; ++block) {
        const int x = blockX[block];
        PrintStoneShapeTableHeader(dc, x, y);
        DrawLine(dc, x, y, x + 4720, y);
        // The number runs on across the blocks: 1 to 80, 81 to 160 and 161 to 230. The lists count
        // from 0, so stone 81 reads entry 80.
        for (int r = 0; r < blockRows[block]; ++r, ++number) {
            const int i = number - 1;
            PrintStoneShapeTableRow(dc, x, y - kStoneRow * r, std::to_string(number), Item(lengths, '@', i),
                                    Item(thicknesses, '@', i), Item(ratios, '@', i),
                                    StoredProgramText::Choice(Item(marks, '@', i), {kTextWbsYes, kTextWbsNo}));
        }
        const int bottom = y - kStoneRow * blockRows[block] - 50;
        DrawLine(dc, x, bottom, x + 4720, bottom);
    }
}
