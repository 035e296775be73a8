// The sieve table of the railway-ballast page X.
#include "trelmo/report/DruckSeite.h"

#include "common/StringTool.h"
#include "common/UnitText.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/BallastSieveColumns.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"

#include <algorithm>

namespace {

// NoPrefix keeps an ampersand in a translated head from being taken as an underline mark.
constexpr unsigned kHeaderCell = DrawTextFormat::Center | DrawTextFormat::WordBreak | DrawTextFormat::NoPrefix;

std::string Entry(const std::string& list, int i)
{
    return CStringTool::GetField(list, ';', i);
}

// A fraction label "a - b" with its dash at x, so that the dashes of all rows stand in one
// column; a label without an inner dash centred 50 left of it. The alignment stays as set.
void DrawFractionLabel(DeviceContext& dc, int x, int y, const std::string& label)
{
    // The label "31,5 - 40" is cut at its first dash: "31,5 -" ends at x and " 40" starts there. A
    // dash in first place goes to the centred branch.
    const std::size_t dash = label.find('-');
    if (dash != std::string::npos && dash > 0) {
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(x, y, label.substr(0, dash) + "-");
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(x, y, label.substr(dash + 1));
    } else {
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        dc.TextOut(x - 50, y, label);
    }
}

} // namespace

// Draws the grid, fills it from ';' lists that share one row index, and leaves m_sieveTableBottom
// and m_besideTableBottom for PrintUndersizeNotice. The column heads are written last.
void CDruckSeite::PrintBallastSieveTable(DeviceContext& dc)
{
    const CVersuch& r = *m_record;
    auto grading = [&r](int part) { return r.GetFieldPart(Fld::GradingResults, part); };
    const std::string masses = grading(Grading::Masses);
    const std::string percentages = grading(Grading::Percentages);
    const std::string passings = grading(Grading::PassingTexts);
    const std::string groups = r.GetFieldPart(Fld::ShapeSettings, 0);
    std::string fractions;
    std::string sieves;
    // The sieve list filled here is the input of BuildBallastRequirementColumns, so this call has
    // to come first.
    BuildBallastFractionLabels(grading(Grading::SieveLabels), fractions, sieves);
    std::string requirements;
    std::string verdicts;
    BuildBallastRequirementColumns(sieves, groups, requirements, verdicts);
    // When this is empty, the extra row under the sum and its grid lines fall away.
    const std::string range = FindRangeRequirementGroup(groups);

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    const int X = m_layout.BodyRect.left;
    const int Y = m_layout.BodyRect.top;
    // The masses decide the number of rows; the other lists are read up to the same count.
    const int n = CStringTool::GetFieldCount(masses, ';');
    // Top of the sum row: 1200 for the head, 320 a row and 50 of slack. Eight rows give Y - 1200 -
    // 2560 - 50 = Y - 3810.
    const int B0 = Y - 1200 - 320 * n - 50;
    const int right = X + 11150;

    for (int y : {Y, Y - 1200, B0})
        DrawLine(dc, X, y, right, y);
    for (int x : {X, X + 2400, X + 5400, right})
        DrawLine(dc, x, Y, x, B0);
    // These dividers start 950 under the top, so they do not cut through the group heads that span
    // several columns.
    for (int x : {X + 4000, X + 6950, X + 8350, X + 9750})
        DrawLine(dc, x, Y - 950, x, B0);
    // The range row brings a box for the sum row too: 370 for the sum and 350 for the range.
    // Without it the sum stands open under the table.
    if (!range.empty()) {
        DrawLine(dc, X, B0 - 370, right, B0 - 370);
        DrawLine(dc, X, B0 - 720, right, B0 - 720);
        DrawLine(dc, X, B0, X, B0 - 720);
        DrawLine(dc, right, B0, right, B0 - 720);
        for (int x : {X + 2400, X + 4000, X + 5400, X + 6950, X + 8350, X + 9750})
            DrawLine(dc, x, B0 - 370, x, B0 - 720);
    }

    const bool undersize = r.GetFieldPart(Fld::MaterialTexts, Marks::Undersize) == "1";
    for (int i = 0; i < n; ++i) {
        const int y = Y - 1200 - 320 * i;
        const std::string sieve = Entry(sieves, i);
        const std::string passing = Entry(passings, i);
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.SelectFont(m_fonts.Times310);
        dc.TextOut(X + 6641, y, sieve);
        dc.SelectFont(m_fonts.Courier330);
        dc.TextOut(X + 3900, y, Entry(masses, i));
        dc.TextOut(X + 5166, y, Entry(percentages, i));
        // A passing text with a dash in it is left blank, while the other cells of the row still
        // print.
        if (passing.find('-') == std::string::npos)
            dc.TextOut(X + 8116, y, passing);
        dc.TextOut(X + 10916, y, Entry(verdicts, i));
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        dc.SelectFont(m_fonts.Symbol330);
        dc.TextOut(X + 9050, y, Entry(requirements, i));
        dc.SelectFont(m_fonts.Times310);
        // The star points to the tolerance note beside the table, the double star to the text of
        // PrintUndersizeNotice.
        if (r.IsToleratedBallastPassing(sieve, passing))
            dc.TextOut(X + 9850, y, "*");
        // Compared as text, so the label has to read "0.5" with a point to get its mark.
        if (undersize && sieve == "0.5")
            dc.TextOut(X + 9870, y, "**");
    }

    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SelectFont(m_fonts.Courier330);
    const std::string massSum = grading(Grading::MassSum);
    // Without a stored sum the sample mass takes its place.
    dc.TextOut(X + 3900, B0, massSum.empty() ? grading(Grading::SampleMass) : massSum);
    dc.TextOut(X + 5166, B0, grading(Grading::PercentSum));

    dc.SelectFont(m_fonts.Times310);
    // Needed although the labels set their own alignment: with no rows, "Summe:" is written with
    // this one.
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    for (int i = 0; i < n; ++i)
        DrawFractionLabel(dc, X + 1250, Y - 1200 - 320 * i, Entry(fractions, i));
    // "Summe:" takes the alignment the last label left.
    dc.TextOut(X + 1200, B0, MakeTranslatedText(6271, "Summe:"));

    // The group's fields are parted by '@': 1 is the label, 2 the passing, 3 the comparison and 4
    // the verdict, where "2" prints as yes and another value as no.
    if (!range.empty()) {
        const int y = B0 - 370;
        DrawFractionLabel(dc, X + 1250, y, CStringTool::GetField(range, '@', 1));
        dc.SelectFont(m_fonts.Courier330);
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(X + 8116, y, CStringTool::GetField(range, '@', 2));
        dc.TextOut(X + 10916, y,
                   CStringTool::GetField(range, '@', 4) == "2" ? MakeTranslatedText(6004, " Ja ")
                                                               : MakeTranslatedText(6001, "nein"));
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        dc.SelectFont(m_fonts.Symbol330);
        dc.TextOut(X + 9050, y, ToSymbolComparison(CStringTool::GetField(range, '@', 3)));
    }

    m_sieveTableBottom = range.empty() ? B0 - 330 : B0 - 720;
    dc.SelectFont(m_fonts.Times310);
    // The sample masses stand beside the table's top (under the table after a second sieving):
    // the note or the verdict right of the table starts under their last line.
    const bool massesBeside = grading(Grading::SetUp) != "1";
    // Four mass rows beside the table end at Y - 960 - 330 = Y - 1290, so the note starts at Y -
    // 1320. With SetUp "1", clearTop is Y + 30 and the note starts at Y.
    const int clearTop = massesBeside ? Y - 320 * (SievingDataRows() - 1) - 330 : Y + 30;
    const int noteY = std::min(Y, clearTop - 30);
    // The verdict stands beside the note's middle; masses that reach its line take it down with
    // the note.
    const int verdictY = clearTop < Y - 1020 + 50 ? noteY - 1020 : Y - 1020;
    // Two lines of 330 are reckoned for the verdict; the tolerance note replaces this value with
    // the end of its own last line.
    m_besideTableBottom = verdictY + 50 - 2 * 330;
    // A tolerated grading prints the note instead of a verdict and the test list is not asked, in
    // keeping with PrintBallastSummary, which then prints it as conforming.
    if (r.HasBallastSieveTolerance()) {
        m_besideTableBottom = noteY - 1720 - 330;
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(X + 11550, noteY + 30, "* " + MakeTranslatedText(6272, "Die Körnung erfüllt die Anforderungen"));
        dc.TextOut(X + 11750, noteY - 320, MakeTranslatedText(6273, "der DBS 918061, die bei den "));
        dc.TextOut(X + 11750, noteY - 670, MakeTranslatedText(6274, "Sieböffnungen 50 und 63 mm"));
        dc.TextOut(X + 11750, noteY - 1020, MakeTranslatedText(6275, "- abweichend von der Kategorie D gemäß"));
        dc.TextOut(X + 11750, noteY - 1370, MakeTranslatedText(6276, "DIN EN 13450 - einen Siebdurchgang"));
        dc.TextOut(X + 11750, noteY - 1720, MakeTranslatedText(6277, "bis 100 M.-% toleriert."));
    } else {
        const std::string list = r.GetTestList();
        std::string verdict;
        // Without state 8 or 9 for the sieving the verdict stays empty.
        if (list.find("[VA_SIEBL:8]") != std::string::npos)
            verdict = MakeTranslatedText(6278, "Die Körnung ist bedingungsgemäß.");
        else if (list.find("[VA_SIEBL:9]") != std::string::npos)
            verdict = MakeTranslatedText(6279, "Die Körnung ist nicht bedingungsgemäß.");
        DrawVerdictLine(dc, X + 11750, verdictY, verdict, m_pageRect.right - 100);
    }

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    // Heads with a head or unit row right under them have room for one line: a translation
    // too wide for it takes a smaller font rather than running into the row below.
    struct Cell
    {
        // An id of 0 marks a unit, which goes through UnitText and not through the translation.
        int id;
        const char* text;
        int left, top, right;
        bool oneLine;
    };
    const Cell cells[] = {
        {6280, "Siebfraktion", X, Y - 50, X + 2400, false},       {6281, "Rückstand", X + 2400, Y - 50, X + 5400, true},
        {6282, "Durchgang", X + 5400, Y - 50, right, true},       {0, "[mm]", X, Y - 800, X + 2400, false},
        {0, "[g]", X + 2400, Y - 800, X + 4000, false},           {0, "[M.-%]", X + 4000, Y - 800, X + 5400, false},
        {6283, "Sieböffnung", X + 5400, Y - 450, X + 6950, true}, {0, "[mm]", X + 5400, Y - 800, X + 6950, false},
        {0, "[M.-%]", X + 6950, Y - 800, X + 8350, false},        {6284, "Soll", X + 8350, Y - 450, X + 9750, true},
        {0, "[M.-%]", X + 8350, Y - 800, X + 9750, false},        {6286, "erfüllt?", X + 9750, Y - 800, right, true},
    };
    for (const Cell& c : cells) {
        const std::string text = c.id ? MakeTranslatedText(c.id, c.text) : UnitText(c.text, true);
        dc.SelectFont(m_fonts.Times310);
        // The head "Sieböffnung" has a cell 1550 wide, so a text wider than 1450 takes the smaller
        // font. The next cell starts again with the larger one.
        if (c.oneLine && dc.GetTextExtent(text).cx > c.right - c.left - 100)
            dc.SelectFont(m_fonts.Times250);
        // The cells share the lower edge Y - 1200, so a head that may wrap can grow down to the
        // first sieve row.
        dc.DrawText(text, Rect{c.left, c.top, c.right, Y - 1200}, kHeaderCell);
    }
    dc.SelectFont(previousFont);
}
