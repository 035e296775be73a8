// The crushed-faces table of page C, in the form by method and in the older form.
#include "trelmo/report/DruckSeite.h"

#include "common/NumberText.h"
#include "common/SizeText.h"
#include "common/StringTool.h"
#include "common/UnitText.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/ReportTable.h"
#include "common/platform/Cp1252Marks.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/PageCTextIds.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"

#include <algorithm>
#include <vector>

namespace {

// Indexes 0..9 of the fractions (field 20 parts 20..29) whose second cell holds data.
std::vector<int> FilledFractions(const CVersuch& r)
{
    // Indexes are returned rather than cells, so that a caller can look up both the values and the
    // label of a fraction. With data in parts 20 and 22 the result is {0, 2}, which prints as two
    // rows without a gap. The size of the list also sets the height of either table; if it is
    // empty, only the head and the result rows remain.
    std::vector<int> filled;
    for (int i = 0; i < 10; ++i) {
        if (!CStringTool::GetField(r.GetFieldPart(Fld::Crushed, 20 + i), '@', 1).empty())
            filled.push_back(i);
    }
    return filled;
}

} // namespace

// Returns the vertical room the table takes, which grows by 350 with each filled fraction. Method
// 1 leaves out the sample-mass column and labels the result row differently; any other number
// takes the second form.
int CDruckSeite::PrintCrushedFacesByMethod(DeviceContext& dc, int method)
{
    const CVersuch& r = *m_record;
    auto part = [&r](int n) { return r.GetFieldPart(Fld::Crushed, n); };
    // Requirements are fields of this entry, split at '|', while measured values and the yes/no
    // answers are parts of the crushed-faces field. The two number series are independent of each
    // other.
    const std::string requirement = r.FindSecondaryTestEntry("VA_BRUCH");
    auto required = [&requirement](int n) {
        return FormatRequirementValue(CStringTool::GetField(requirement, '|', n), 1);
    };
    const bool one = method == 1;
    const std::vector<int> filled = FilledFractions(r);
    const int n = static_cast<int>(filled.size());
    const int x = m_layout.CrushedFacesOrigin.x;
    const int y = m_layout.CrushedFacesOrigin.y;

    ReportTable table;
    table.dc = &dc;
    table.textInset = 100;
    table.columnX = {x - 300, x + 1300, x + 2900, x + 4200};
    for (int i = 4; i <= 13; ++i)
        table.columnX.push_back(table.columnX.back() + (i % 2 == 0 ? 1150 : 1300));
    // The sample-mass column ends at the page's right edge rather than 0.5 mm past it.
    table.columnX.push_back(std::min(table.columnX.back() + 1300, m_pageRect.right));
    // This counts the lines, not the spaces between them: 14 lines enclose 13 columns. X[14] is
    // filled in for method 1 too, but the code below uses it only for the other form.
    table.columnCount = one ? 14 : 15;
    const int y5 = y - 1700 - 350 * n;
    // Five lines form the head, the fractions fill the space down to y5, and the sum, result,
    // required and met rows hang below it. With three fractions y5 is y - 2750 and the last line y
    // - 4370. Cells and texts address this list by index, so an inserted line shifts every later
    // row number used below.
    table.rowY = {y, y - 550, y - 900, y - 1250, y - 1600, y5, y5 - 390, y5 - 780, y5 - 1200, y5 - 1620};
    table.rowCount = 10;
    table.verticalRuleStart = {0, 0, 0, 3, 0, 3, 0, 3, 0, 3, 0, 1, 0, 0, 0};
    const std::vector<int>& X = table.columnX;
    const std::vector<int>& Y = table.rowY;

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    table.DrawRules();
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(X[0], Y[0] + 500, MakeTranslatedText(kTextCrushedFacesTitle, "Bruchflächigkeit"));

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    // Each row is labelled by the fraction whose values it shows, also across a skipped one.
    const std::string labels = part(18);
    for (int i = 0; i < n; ++i)
        TextOutCentredBetween(dc, X[0], X[1], Y[4] - 350 * i - 40,
                              StoredSizeText(CStringTool::GetField(labels, '@', filled[i]), true));

    DrawTabbedColumn(table, 1, 2, 0, MakeTranslatedText(kTextMethodAmountHead, "Menge aus\tSieblinie\tM1"));
    DrawTabbedCells(table, 2, 4, 0, 2, 0,
                    MakeTranslatedText(kTextMethodClassHeads,
                                       "vollst. gebr.\ttw. gebr.\tSonstige\tvollst. gerundet\tgebr. Oberfl."));
    DrawTabbedCells(table, 2, 4, 1, 2, 0, "> 90 %\t50 - 90 %\t10 - 50 %\t< 10 %");
    table.DrawCellCentred(10, 11, 1, "10-100 %");
    table.DrawCellCentred(11, 12, 1, "> 50 %");
    DrawTabbedCells(table, 2, 4, 2, 2, 0, "Mtc\tMpc\tMop\tMtr");
    const std::string share = MakeTranslatedText(kTextShareUnitShort, "[M%]");
    DrawTabbedRow(table, 0, 1, 3,
                  "mm\t[g]\t[g]\t" + share + "\t[g]\t" + share + "\t[g]\t" + share + "\t[g]\t" + share + "\t" + share
                      + "\t" + share + "\t[g]\t[g]");
    table.DrawCellCentred(12, 13, 0, MakeTranslatedText(kTextMethodSum, "Summe"));
    table.DrawCellCentred(12, 13, 2, "MXX");
    if (!one)
        table.DrawCellCentred(13, 14, 0, MakeTranslatedText(kTextSampleMass, "Einwaage"));

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    table.SetCellText(0, 0, MakeTranslatedText(kTextMethodSizeClass, "Kornklasse"));
    table.SetCellText(0, 5, MakeTranslatedText(kTextMethodSumRow, "Summe:"));
    if (one) {
        table.SetCellText(0, 6, MakeTranslatedText(kTextMethodResult, "Ergebnis"));
        table.SetCellText(1, 6, MakeTranslatedText(kTextMethodRounded, "ganzz. ger.:"));
    } else {
        table.SetCellText(0, 6, MakeTranslatedText(kTextMethodWeighted, "Gewichtete"));
        table.SetCellText(1, 6, MakeTranslatedText(kTextMethodMeanValues, "gem. Werte:"));
    }
    table.SetCellText(0, 7, MakeTranslatedText(kTextMethodRequired, "Sollwert:"));
    table.SetCellText(0, 8, MakeTranslatedText(kTextMethodMet, "Erfüllt:"));

    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SelectFont(m_fonts.Courier280Semibold);
    // Cell of the fraction part shown at each column line.
    static const std::pair<int, int> kCells[] = {{13, 2}, {7, 3}, {8, 4},  {5, 5},  {6, 6},   {3, 7},
                                                 {4, 8},  {1, 9}, {2, 10}, {9, 11}, {10, 12}, {0, 13}};
    for (int i = 0; i < n; ++i) {
        const std::string fraction = part(20 + filled[i]);
        const int row = Y[4] - 80 - 350 * i;
        for (const auto& [cell, column] : kCells)
            dc.TextOut(X[column] - 100, row, CStringTool::GetField(fraction, '@', cell));
        if (!one)
            dc.TextOut(X[14] - 100, row, CStringTool::GetField(fraction, '@', 11));
    }
    // Spelling out std::pair in the first entry gives the list its element type; bare braces alone
    // could not be deduced. The sums are stored parts and are not added up here.
    for (const auto& [p, column] : {std::pair{42, 2}, {38, 3}, {39, 5}, {40, 7}, {41, 9}, {37, 13}})
        dc.TextOut(X[column] - 100, Y[5] - 40, part(p));
    if (!one)
        dc.TextOut(X[14] - 100, Y[5] - 40, part(43));
    for (const auto& [p, column] : {std::pair{33, 4}, {32, 6}, {35, 8}, {31, 10}, {36, 11}, {34, 12}})
        dc.TextOut(X[column] - 450, Y[6] - 40, part(p));

    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    // 550 is about half of the 1150 wide share columns, so the centred answers stand near their
    // middle. Answers and requirements are numbered differently: > 90 % has answer part 6 and
    // requirement field 5, < 10 % has part 3 and field 2. PrintCrushedFaces uses the same pairs,
    // so a change to the numbering concerns both methods.
    for (const auto& [p, column] : {std::pair{6, 4}, {5, 6}, {4, 8}, {3, 10}, {7, 12}})
        dc.TextOut(X[column] - 550, Y[8] - 40, YesNoText(part(p)));
    dc.SelectFont(m_fonts.Times250);
    for (const auto& [p, column] : {std::pair{5, 4}, {6, 6}, {7, 8}, {2, 10}, {1, 12}})
        dc.TextOut(X[column] - 550, Y[7] - 40, required(p));
    dc.SelectFont(previousFont);
    // Its rules end 3320 + 350 n under its origin; the room leaves 880 under them.
    return n * 350 + 4200;
}

// Reads the same field and requirement entry as PrintCrushedFacesByMethod, but the ranges run the
// other way, from < 10 % to > 90 %, and the first ten cells of a fraction are printed in stored
// order.
int CDruckSeite::PrintCrushedFaces(DeviceContext& dc)
{
    const CVersuch& r = *m_record;
    auto part = [&r](int n) { return r.GetFieldPart(Fld::Crushed, n); };
    const std::string requirement = r.FindSecondaryTestEntry("VA_BRUCH");
    auto required = [&requirement](int n) {
        return FormatRequirementValue(CStringTool::GetField(requirement, '|', n), 1);
    };
    const std::vector<int> filled = FilledFractions(r);
    const int n = static_cast<int>(filled.size());
    const int x = m_layout.CrushedFacesOrigin.x;
    const int y = m_layout.CrushedFacesOrigin.y;
    // Takes the height of the fraction rows off y, so that everything under them is a fixed
    // distance from b. With two fractions b is y - 700, and the rule above the totals, b - 1700,
    // lies at y - 2400.
    const int b = y - 350 * n;
    const int X[] = {x,        x + 1900,  x + 3500,  x + 5000,  x + 6300,  x + 7800,
                     x + 9100, x + 10600, x + 11900, x + 13400, x + 14700, x + 16900};

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    for (int ly : {y, y - 1600, b - 1700, b - 2090, b - 2480, b - 2900, b - 3320})
        DrawLine(dc, X[0], ly, X[11], ly);
    for (int i : {0, 1, 2, 4, 6, 10, 11})
        DrawLine(dc, X[i], y, X[i], b - 3320);
    // These rules part grams from percent and begin low in the head, so they do not cut the texts
    // that span both columns.
    for (int i : {3, 5, 7, 9})
        DrawLine(dc, X[i], y - 1300, X[i], b - 3320);
    DrawLine(dc, X[8], y - 550, X[8], b - 3320);

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    // Heads and labels longer than their cells (translations, mostly) take a smaller font, as
    // the cells of the table by method do, rather than run across the rules.
    const std::string labels = part(8);
    // Part 8 separates its labels with the inverted question mark, while a fraction's cells are
    // split at '@'. Labels and values are both picked by filled[i]; i itself only sets the line.
    for (int i = 0; i < n; ++i)
        TextOutCentredFitted(
            dc, X[0], X[1], y - 1600 - 350 * i - 40,
            StoredSizeText(CStringTool::GetFieldStr(labels, Cp1252Marks::InvertedQuestion, filled[i]), true));

    TextOutCentredFitted(dc, X[2], X[4], y - 610, MakeTranslatedText(kTextOlderFullyRounded, "vollrundflächig"));
    TextOutCentredFitted(dc, X[6], X[10], y - 610, MakeTranslatedText(kTextOlderCrushed, "bruchflächig"));
    TextOutCentredFitted(dc, X[1], X[2], y - 850, MakeTranslatedText(kTextSampleMass, "Einwaage"));
    TextOutCentredFitted(dc, X[1], X[2], y - 1250, "[g]");
    static const char* const kRanges[] = {"  < 10%", "  10% - 50%", "  50% - 90%", "  > 90%"};
    for (int g = 0; g < 4; ++g) {
        const int left = X[2 + 2 * g];
        const int middle = X[3 + 2 * g];
        const int right = X[4 + 2 * g];
        TextOutCentredFitted(dc, left, right, y - 550, MakeTranslatedText(kTextOlderCrushedHead, "gebrochene"));
        TextOutCentredFitted(dc, left, right, y - 850,
                             MakeTranslatedText(kTextOlderSurfaceHead, "Oberfläche") + kRanges[g]);
        TextOutCentredFitted(dc, left, middle, y - 1250, "[g]");
        TextOutCentredFitted(dc, middle, right, y - 1250, UnitText("[M.-%]", true));
    }
    // The sum column, x + 15800 in its middle.
    TextOutCentredFitted(dc, X[10], X[11], y - 610, MakeTranslatedText(kTextOlderSumSurface, "gebr. Oberfläche"));
    TextOutCentredFitted(dc, X[10], X[11], y - 550, MakeTranslatedText(kTextOlderSum, "Summe"));
    TextOutCentredFitted(dc, X[10], X[11], y - 850, "10% - 100%");
    TextOutCentredFitted(dc, X[10], X[11], y - 1250, UnitText("[M.-%]", true));

    // Row labels end 1 mm left of the first column's rule and start as far right of the frame's.
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    const int labelRoom = X[1] - X[0] - 200;
    TextOutFitted(dc, X[1] - 100, b - 1780, MakeTranslatedText(kTextOlderTotal, "Gesamt:"), labelRoom);
    TextOutFitted(dc, X[1] - 100, b - 2170, MakeTranslatedText(kTextCrushedShare, "Anteil:"), labelRoom);
    TextOutFitted(dc, X[1] - 100, b - 2560, MakeTranslatedText(kTextOlderRequired, "Sollwert:"), labelRoom);
    TextOutFitted(dc, X[1] - 100, b - 2980, MakeTranslatedText(kTextOlderRequiredMet, "Sollw. erfüllt?"), labelRoom);

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(X[0], y + 500, MakeTranslatedText(kTextCrushedFacesTitle, "Bruchflächigkeit"));

    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SelectFont(m_fonts.Courier330);
    // The larger offsets also end 100 left of a rule: X[3] + 1200 is x + 6200, next to X[4], and
    // X[7] + 4000 is x + 14600, next to X[10]. The last value keeps 500 from its rule, in a column
    // 2200 wide.
    const int cellX[] = {X[2] - 100, X[3] - 100,  X[3] + 1200, X[5] - 100,  X[5] + 1200,
                         X[7] - 100, X[7] + 1200, X[7] + 2700, X[7] + 4000, X[11] - 500};
    for (int i = 0; i < n; ++i) {
        const std::string fraction = part(20 + filled[i]);
        for (int c = 0; c < 10; ++c)
            dc.TextOut(cellX[c], y - 1640 - 350 * i, CStringTool::GetField(fraction, '@', c));
    }
    // The positions repeat those in cellX for the sample mass and the gram columns, so each total
    // stands under its own column; a change there has to be made here as well.
    for (const auto& [p, px] :
         {std::pair{37, X[2] - 100}, {38, X[3] - 100}, {39, X[5] - 100}, {40, X[7] - 100}, {41, X[7] + 2700}})
        dc.TextOut(px, b - 1740, part(p));
    for (const auto& [p, px] :
         {std::pair{31, X[3] + 850}, {34, X[5] + 850}, {32, X[7] + 850}, {33, X[7] + 3650}, {36, X[11] - 450}})
        dc.TextOut(px, b - 2130, part(p));
    // From left to right the requirement fields are 2, 7, 6 and 5, whereas the answers in the row
    // below are parts 3 to 6 in rising order.
    for (const auto& [p, px] : {std::pair{2, X[3] + 1000}, {7, X[5] + 1000}, {6, X[7] + 1000}, {5, X[7] + 3800}})
        dc.TextOut(px, b - 2520, required(p));
    for (const auto& [p, px] : {std::pair{3, X[3] + 900}, {4, X[5] + 900}, {5, X[7] + 900}, {6, X[7] + 3700}})
        dc.TextOut(px, b - 2940, YesNoText(part(p)));

    dc.SelectFont(m_fonts.Times310);
    const int xc = X[7] + 2800;
    // Right alignment still holds from the table values, so these labels end at x + 13400 and
    // their values at x + 14500. The block starts 80 below the frame's last rule, b - 3320.
    dc.TextOut(xc, b - 3400,
               MakeTranslatedText(kTextOlderOverHalfSurface, "gebr. Oberfläche") + UnitText(" >50% [M.-%]:", true));
    dc.TextOut(xc, b - 3750, MakeTranslatedText(kTextOlderOverHalfRequired, "Soll") + UnitText(" [M.-%]:", true));
    dc.TextOut(xc, b - 4100, MakeTranslatedText(kTextOlderOverHalfMet, "Soll erfüllt?"));
    dc.SelectFont(m_fonts.Courier330);
    dc.TextOut(X[7] + 3900, b - 3400, part(34));
    dc.TextOut(X[7] + 3900, b - 3750, required(1));
    dc.TextOut(X[7] + 3900, b - 4100, YesNoText(part(7)));
    // Selected after the last text, so the caller gets its font back. The height returned next
    // leaves 600 under that text: with two fractions it is 5400, while the last line starts 4800
    // below the origin.
    dc.SelectFont(previousFont);
    // Its last line is 4100 + 350 n under its origin.
    return n * 350 + 4700;
}
