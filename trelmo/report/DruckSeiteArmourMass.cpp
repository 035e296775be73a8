// The armourstone mass distribution on pages E and F: class table, chart, the stones in
// tables of nine columns and their sums.
#include "trelmo/report/DruckSeite.h"

#include "common/MendTextIds.h"
#include "common/NumberText.h"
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
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRow = 390;
// Distance between two stones in the mass table. The fit to the page is worked out with it too, so
// both change together.
constexpr int kStoneRow = 230;
constexpr int kTextInset = 40;
// Stones have the indexes 0 to 219. Index 220 stands for the sums, which are placed on the page as
// one more entry after the last stone.
constexpr int kStones = 220;
const Pen kArmourPen{PenStyle::Solid, 5, MakeColorref(0, 0, 0)};
// Number, the five mass classes, length, thickness, badly-shaped mass.
constexpr int kMassTableColumnWidths[9] = {500, 1050, 1050, 1050, 1050, 1050, 850, 850, 1050};

std::string Token(const std::string& list, int i)
{
    return CStringTool::GetField(list, ' ', i);
}

// Lists handled by Token are cut at blanks, so a name inside one carries '_' where a blank is
// meant; this turns it back for printing.
std::string Blanks(std::string text)
{
    CStringTool::FindReplace(text, "_", " ", true);
    return text;
}

// Gives the ten edges of the nine columns. The widths add up to 8500, the length of the lines the
// caller draws above and below the rows, so a changed width means changing those as well.
void Columns(int x, int xs[10])
{
    xs[0] = x;
    for (int i = 0; i < 9; ++i)
        xs[i + 1] = xs[i] + kMassTableColumnWidths[i];
}

} // namespace

std::string CDruckSeite::StripTrailingZeros(const std::string& number)
{
    // Only decimals are stripped: "100" stays "100".
    std::string text = number;
    if (text.find('.') == std::string::npos)
        return text;
    // The point stops this loop, so zeros before it survive: "12.50" becomes "12.5", and "10.00"
    // becomes "10." and then "10" once the point is dropped.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Variant 0 prints the class table, the chart and the first 50 stones; any other variant prints
// the stones after them and then the sums. Both share the heading and the loop over two columns,
// but only the later pages ask m_space whether an entry fits.
void CDruckSeite::PrintArmourMassDistribution(DeviceContext& dc, int variant)
{
    const std::string field(m_record->GetField(Fld::Armourstone));
    const auto part = [&field](int n) { return CStringTool::GetField(field, '|', n); };
    const int L = m_pageRect.left;
    const int x0 = m_layout.ArmourMassOrigin.x;
    const int y0 = ArmourTop(m_layout.ArmourMassOrigin.y);
    // Taken from the layout's origin and not from y0: the chart's lower edge and the stones on the
    // first page stay put when a long header pushes the heading down.
    const int originY1 = m_layout.ArmourMassOrigin.y - 700;
    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SelectPen(kArmourPen);

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(x0 + 3000, y0, MakeTranslatedText(6398, "Massenverteilung gemäß  Kategorie:"));
    dc.TextOut(x0 + 10000, y0, MakeTranslatedText(6503, "Gewichtsklasse:"));
    dc.SelectFont(m_fonts.Times310Bold);
    DrawTaggedText(dc, x0 + 7500, y0, ArmourCategoryMarkup(part(2)));
    const int weight = static_cast<int>(TextToDouble(part(3)));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(x0 + 12000, y0,
               weight == 1       ? MakeTranslatedText(7441, "Leicht")
                   : weight == 2 ? MakeTranslatedText(7442, "Schwer")
                                 : MakeTranslatedText(7440, "keine"));

    const std::string tokens = part(10), lengths = part(5), thicknesses = part(6), bad = part(7);
    // The sum covers all stones, whichever of them this sheet shows, so the total is complete on
    // the sheet that prints it. Empty entries count as 0, and a value that is not finite is left
    // out because it would spoil the whole sum.
    double badTotal = 0.0;
    for (int i = 0; i < kStones; ++i) {
        const std::string entry = CStringTool::GetField(bad, '@', i);
        const double value = entry.empty() ? 0.0 : TextToDouble(entry);
        if (std::isfinite(value))
            badTotal += value;
    }
    const int y1 = y0 - 700;
    int y = 0;
    int blockRows[2] = {0, 0};
    int stone = 0;
    if (variant == 0) {
        dc.SelectFont(m_fonts.Times250);
        PrintMassClassTable(dc, L + 1300, y1, part(14), part(15), part(16), part(17), part(18));
        // The top moves with y1 and the bottom does not, so the chart alone absorbs a long header.
        // Unmoved it is 12160 - 3660 = 8500 high.
        m_chart.DrawMassDistributionChart(dc, Rect{L + 300, y1 - 3660, L + 17800, originY1 - 12160}, field);
        // The table header rises 600 above y, which leaves 800 below the chart.
        y = originY1 - 13560;
        blockRows[0] = blockRows[1] = 25;
    } else {
        // Page F takes the stones from 51 on: 90 and 80 rows while the page has room for them,
        // and a following sheet what it has not (a long header block leaves less room).
        y = y1 - 700;
        // Index 50 is stone 51, the first one the chart page does not show. A later start reported
        // by m_space takes precedence, so a following sheet resumes where the list stopped.
        stone = std::max(50, m_space.First(PageSpace::Stones));
        // On a following sheet 220 is only a ceiling: at most 170 stones can be left, so the room
        // on the page or the end of the list stops the column.
        blockRows[0] = m_continuation == 0 ? 90 : kStones;
        blockRows[1] = m_continuation == 0 ? 80 : kStones;
    }
    const int blockX[2] = {L + 300, L + 9400};
    int closing = y;
    int sumsY = y;
    bool sums = false;
    for (int block = 0; block < 2; ++block) {
        const int x = blockX[block];
        // stone passes kStones only once the sums are placed. At exactly kStones the sums are
        // still due, so the second column is opened for them even without a stone left.
        if (variant != 0 && (!m_space.Open(PageSpace::Stones) || stone > kStones))
            break;
        dc.SelectFont(m_fonts.Times250);
        PrintMassTableHeader(dc, x, y, part(14));
        DrawLine(dc, x, y, x + 8500, y);
        // The first column ends where the page does and the stones go on in the second; what
        // the second cannot hold goes on on the next sheet.
        int rows = blockRows[block];
        // Ends the first column by count, before Place has to refuse a row, so that the list is
        // still open for the second. With y 10000 above the floor, (10000 - 50) / 230 gives 43
        // rows; a floor above y gives 0 rather than a negative count.
        if (variant != 0 && block == 0)
            rows = std::min(rows, std::max(0, (y - 50 - FloorY()) / kStoneRow));
        int r = 0;
        for (; r < rows && stone < kStones; ++r, ++stone) {
            // The height passed is the lower edge the table would have with this row in it,
            // including the 50 down to the closing line.
            if (variant != 0 && !m_space.Place(PageSpace::Stones, stone, y - kStoneRow * (r + 1) - 50))
                break;
            PrintMassTableRow(dc, x, y - kStoneRow * r, std::to_string(stone + 1), Token(tokens, stone),
                              CStringTool::GetField(lengths, '@', stone),
                              CStringTool::GetField(thicknesses, '@', stone), CStringTool::GetField(bad, '@', stone));
        }
        // Uses the rows really drawn, not the rows planned, so the line sits directly under the
        // last stone.
        closing = y - kStoneRow * r - 50;
        DrawLine(dc, x, closing, x + 8500, closing);
        // The sums stand under the second column's last stone (at its top when the stones
        // ended in the first column), as one more item of the list: their labels reach left.
        const int sumsTop = block == 1 ? closing : y;
        if (variant != 0 && stone == kStones && !sums
            && m_space.Place(PageSpace::Stones, kStones, sumsTop - 1230 - 50)) {
            sums = true;
            sumsY = sumsTop;
            // Moves stone to 221, which tells both the column loop and the check after it that
            // nothing is left over.
            ++stone;
        }
    }
    // Stones left when the columns' fixed rows are full go on on the next sheet as well.
    if (variant != 0 && stone <= kStones && m_space.Open(PageSpace::Stones))
        m_space.Cut(PageSpace::Stones);
    // The sums are drawn after the loop and at the second column's edge, even when the stones
    // ended in the first.
    if (sums) {
        char total[64];
        std::snprintf(total, sizeof total, "%.2f", badTotal);
        PrintMassTableSums(dc, blockX[1], sumsY, part(11), part(4), part(12), part(13), total);
    }
}

// Draws seven rows: the head, four mass classes and two rows on badly shaped stones. All five
// lists are cut at blanks and share one index, so an entry without a value must hold its place
// with "." to keep the later ones in step.
void CDruckSeite::PrintMassClassTable(DeviceContext& dc, int a, int b, const std::string& limits,
                                      const std::string& actual, const std::string& shares, const std::string& required,
                                      const std::string& fulfilled)
{
    const int edges[6] = {a, a + 3100, a + 4600, a + 6100, a + 7600, a + 9100};
    for (int row = 0; row < 7; ++row) {
        const int top = b - kRow * row;
        DrawLine(dc, a, top, a + 9100, top);
        for (int edge : edges)
            DrawLine(dc, edge, top, edge, top - kRow);
    }
    DrawLine(dc, a, b - 7 * kRow, a + 9100, b - 7 * kRow);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    const int header = b - kTextInset;
    // A head longer than its column (a translation) is set smaller: right-aligned in full it
    // would run into the head left of it.
    const std::string heads[] = {MakeTranslatedText(6390, "Bereich"), MakeTranslatedText(kTextArmourActual, "Ist"),
                                 MakeTranslatedText(kTextArmourActual, "Ist") + " [%]",
                                 MakeTranslatedText(kTextArmourRequired, "Soll") + " [%]",
                                 MakeTranslatedText(kTextArmourMet, "erfüllt?")};
    for (int c = 0; c < 5; ++c) {
        // The fitted font applies to this head only; putting the old one back lets the next head
        // be measured from the normal size. The 300 is a margin of 150 on each side, so the first
        // column offers 2800 and the others 1200.
        const Font previous = dc.SelectFont(FontToFit(dc, heads[c], edges[c + 1] - edges[c] - 300));
        dc.TextOut(edges[c + 1] - 150, header, heads[c]);
        dc.SelectFont(previous);
    }
    for (int row = 1; row <= 6; ++row) {
        const int k = row - 1;
        const int y = b - kRow * row - kTextInset;
        if (row <= 4) {
            // Each class is printed as a range from zero up to its limit, so a limit of 90 reads
            // "0.0 - 90 kg".
            dc.TextOut(a + 2950, y, "0.0 - " + Token(limits, k) + " kg");
            dc.TextOut(a + 4450, y, Token(actual, k) + " kg");
        } else {
            const std::string name = Token(limits, k);
            // Without a name the row stays empty, though its frame has already been drawn.
            if (name == "." || name.empty())
                continue;
            dc.TextOut(a + 2950, y,
                       StoredProgramText::Choice(Blanks(name), {kTextBadShapeByMass, kTextBadShapeByCount}));
            dc.TextOut(a + 4450, y, Blanks(Token(actual, k)));
        }
        dc.TextOut(a + 5950, y, Token(shares, k));
        if (Token(required, k) != ".")
            dc.TextOut(a + 7450, y, Token(required, k));
        if (Token(fulfilled, k) != ".")
            dc.TextOut(a + 8950, y, StoredProgramText::Choice(Token(fulfilled, k), {kTextWbsYes, kTextWbsNo}));
    }
}

// As in the shape table, y is the lower edge and the header rises above it, here by 600. Four
// limits make five classes: with 10, 20, 30 and 40 the heads read "< 10 kg", "10 - 20 kg", "20 -
// 30 kg", "30 - 40 kg" and "> 40 kg", each set on two lines.
void CDruckSeite::PrintMassTableHeader(DeviceContext& dc, int x, int y, const std::string& limits)
{
    int X[10];
    Columns(x, X);
    // Edge 7 separates length from thickness and stops at 250, because the upper head spans both
    // columns.
    for (int i = 0; i < 10; ++i)
        DrawLine(dc, X[i], y, X[i], y + (i == 7 ? 250 : 600));
    DrawLine(dc, X[0], y + 600, X[9], y + 600);
    std::string l[4];
    for (int k = 0; k < 4; ++k)
        l[k] = StripTrailingZeros(Token(limits, k));
    for (int band = 0; band < 5; ++band) {
        const std::string upper = band == 0 ? " <" : band == 4 ? " >" : l[band - 1] + " -";
        const std::string lower = (band == 0 ? l[0] : band == 4 ? l[3] : l[band]) + " kg";
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(X[band + 1] + 50, y + 550, upper);
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(X[band + 2] - 50, y + 300, lower);
    }
    // This relies on the right alignment left by the last pass of the loop, so it has to come
    // before the switch to centred text.
    dc.TextOut(X[1] - 50, y + 550, MakeTranslatedText(6288, "Nr."));
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    // The narrow shape columns set a longer (translated) head smaller rather than past their rules.
    TextOutCentredFitted(dc, X[6], X[8], y + 550, MakeTranslatedText(kTextStoneShapeCm, "Steinform [cm]"));
    TextOutCentredFitted(dc, X[6], X[7], y + 300, MakeTranslatedText(kTextStoneLength, "Länge"));
    TextOutCentredFitted(dc, X[7], X[8], y + 300, MakeTranslatedText(kTextStoneThickness, "Dicke"));
    TextOutCentredFitted(dc, X[8], X[9], y + 550, MakeTranslatedText(kTextStoneBadlyLower, "schlecht"));
    TextOutCentredFitted(dc, X[8], X[9], y + 300, MakeTranslatedText(kTextStoneShapedKg, "gef. [kg]"));
}

// The token joins mass and class with '_': "12.5_2" puts 12.5 in the third mass column,
// right-aligned at X[4]. A token without a class falls into the first.
void CDruckSeite::PrintMassTableRow(DeviceContext& dc, int x, int y, const std::string& number,
                                    const std::string& token, const std::string& length, const std::string& thickness,
                                    const std::string& badMass)
{
    int X[10];
    Columns(x, X);
    // At 280 the uprights reach 50 past the row distance of 230, which is exactly where the
    // closing line under the last stone is drawn.
    for (int xi : X)
        DrawLine(dc, xi, y, xi, y - 280);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(X[1] - 50, y, number);
    const std::string mass = CStringTool::GetField(token, '_', 0);
    const std::string band = CStringTool::GetField(token, '_', 1);
    const int c = band.empty() ? 0 : static_cast<int>(TextToDouble(band));
    // A band the editor never writes has no column: its mass is not drawn.
    if (!mass.empty() && c >= 0 && c <= 4)
        dc.TextOut(X[c + 2] - 50, y, mass);
    dc.TextOut(X[7] - 50, y, length);
    dc.TextOut(X[8] - 50, y, thickness);
    dc.TextOut(X[9] - 50, y, badMass);
}

void CDruckSeite::PrintMassTableSums(DeviceContext& dc, int x, int y, const std::string& sums, const std::string& dust,
                                     const std::string& sumsWithDust, const std::string& total,
                                     const std::string& badTotal)
{
    int X[10];
    Columns(x, X);
    // Only edges 1 and 6 run on to 1230, as the sides of the box for the total; the others stop
    // under the third line.
    for (int i = 1; i < 10; ++i)
        DrawLine(dc, X[i], y, X[i], y - (i == 1 || i == 6 ? 1230 : 890));
    DrawLine(dc, X[1], y - 890, X[9], y - 890);
    DrawLine(dc, X[1], y - 1230, X[6], y - 1230);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    // The labels end just left of the first mass column and extend beyond the number column, so
    // they need free space to the left of the table.
    dc.TextOut(X[1] - 50, y - 50, MakeTranslatedText(6386, "Summe "));
    dc.TextOut(X[1] - 50, y - 330, MakeTranslatedText(6387, "+ Staub "));
    dc.TextOut(X[1] - 50, y - 610, MakeTranslatedText(6388, "Summe "));
    for (int i = 0; i < 5; ++i) {
        dc.TextOut(X[i + 2] - 50, y - 50, Token(sums, i));
        dc.TextOut(X[i + 2] - 50, y - 610, Token(sumsWithDust, i));
    }
    // The dust is a single figure and stands only under the first class; the badly shaped mass
    // likewise appears only in the first line.
    dc.TextOut(X[2] - 50, y - 330, dust);
    dc.TextOut(X[9] - 50, y - 50, badTotal);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(X[1] + 150, y - 930, MakeTranslatedText(6389, "Masse gesamte Probe [kg]:"));
    dc.TextOut(X[1] + 3000, y - 930, StripTrailingZeros(total));
}
