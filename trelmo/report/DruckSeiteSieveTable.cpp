// The sieve tables: page A's table of an ordinary aggregate and the armourstone table.
#include "trelmo/report/DruckSeite.h"

#include "common/NumberText.h"
#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/UnitText.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"

namespace {

// Prints sieve rows as ruled tables whose columns come from separator-joined lists, entry i of
// each list belonging to row i. PrintGradingTable chooses between the ballast table and the
// ordinary one; the ordinary one spreads its rows over sheets through m_space and leaves its lower
// edge in m_sieveTableBottom. PrintArmourSieveTable gets its lists from the caller and stops above
// FloorY instead. The y values fall towards the foot of the page, so going down a row subtracts
// kRowStep.
constexpr unsigned kHeaderCell = DrawTextFormat::Center | DrawTextFormat::WordBreak | DrawTextFormat::NoPrefix;
constexpr int kRowStep = 320;

std::string Entry(const std::string& list, char separator, int i)
{
    return CStringTool::GetField(list, separator, i);
}

} // namespace

void CDruckSeite::PrintGradingTable(DeviceContext& dc)
{
    // Set before the choice, because PrintSieveTable can return without drawing; the table then
    // counts as having no height.
    m_sieveTableBottom = m_layout.BodyRect.top;
    // Railway ballast has a table of its own: fractions and requirement columns.
    if (m_record->IsGleisschotterTest())
        PrintBallastSieveTable(dc);
    else
        PrintSieveTable(dc);
}

void CDruckSeite::PrintSieveTable(DeviceContext& dc)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::GradingResults, n); };
    const std::string sizes = part(2);
    const std::string masses = part(8);
    const std::string retained = part(9);
    const std::string passings = part(10);
    // The masses decide the number of rows; the other lists are only read at the same index.
    const int n = CStringTool::GetFieldCount(masses, ';');
    // The rows and then the sum row; rows that do not fit go on on the next sheet under the
    // table's head again.
    if (!m_space.HasItems(PageSpace::SieveRows, n + 1))
        return;
    DcStateSaver saver(dc, BkMode::Transparent);
    const int X = m_layout.BodyRect.left;
    const int Y = m_layout.BodyRect.top;
    const int x[] = {X, X + 1400, X + 2800, X + 4200, X + 5400, X + 6600};
    // Items 0 to n - 1 are the sieve rows and item n is the sum row. This loop only reserves space
    // and counts; drawing waits until the height of the frame is known.
    const int first = m_space.First(PageSpace::SieveRows);
    int shown = 0; // rows on this sheet
    bool sum = false;
    for (int i = first; i <= n; ++i) {
        const int rowY = Y - 800 - kRowStep * shown;
        // The sum row stands 100 lower than a sieve row would and needs 330 for its text, so it
        // asks for 430 instead of 320.
        const int bottom = i < n ? rowY - kRowStep : rowY - 100 - 330;
        if (!m_space.Place(PageSpace::SieveRows, i, bottom))
            break;
        if (i == n)
            sum = true;
        else
            ++shown;
    }
    const int bottom = Y - 800 - kRowStep * shown - 50;
    // The sum is printed below the frame, so the two edges differ. With 3 rows and the sum, the
    // frame ends at Y - 1810 and m_sieveTableBottom is Y - 2190.
    m_sieveTableBottom = sum ? Y - 800 - kRowStep * shown - 100 - 330 : bottom;

    for (int y : {Y, Y - 800, bottom})
        DrawLine(dc, x[0], y, x[5], y);
    for (int xi : x)
        DrawLine(dc, xi, Y, xi, bottom);

    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    dc.SelectFont(m_fonts.Courier330);
    const CPunktArray& plant = m_chart.PlantPoints();
    for (int k = 0; k < shown; ++k) {
        // The position on the sheet counts from 0 while the lists run over all sheets, hence the
        // offset by first.
        const int i = first + k;
        const int y = Y - 800 - kRowStep * k;
        const double size = ParseDouble(Entry(sizes, ';', i));
        for (const CPunkt& p : plant.Points()) {
            // The match is exact, so a size without a plant point of the very same value leaves
            // the cell empty. The first matching point wins.
            if (p.x == size) {
                dc.TextOut(X + 6466, y, qnum::FormatFixed(p.y, 1));
                break;
            }
        }
        dc.TextOut(X + 2700, y, Entry(masses, ';', i));
        dc.TextOut(X + 3966, y, Entry(retained, ';', i));
        dc.TextOut(X + 5266, y, Entry(passings, ';', i));
    }
    const int sumY = Y - 800 - kRowStep * shown - 100;
    // Part 17 takes precedence over part 11 when it is filled.
    if (sum)
        dc.TextOut(X + 2700, sumY, part(17).empty() ? part(11) : part(17));

    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.SelectFont(m_fonts.Times310);
    // The sizes are centred in another font, so they get a pass of their own rather than switching
    // the state in each row.
    for (int k = 0; k < shown; ++k)
        dc.TextOut(X + 700, Y - 800 - kRowStep * k, Entry(sizes, ';', first + k));
    if (sum)
        dc.TextOut(X + 700, sumY, MakeTranslatedText(kTextSumRow, "Summe:"));

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const std::string headers[] = {MakeTranslatedText(6137, "Siebgröße"), MakeTranslatedText(6138, "Rückstand"),
                                   MakeTranslatedText(6139, "Rückstand"), MakeTranslatedText(6140, "Durchg."),
                                   MakeTranslatedText(6141, "Werktyp.")};
    const char* units[] = {"[mm]", "[g]", "[M.-%]", "[M.-%]", "[M.-%]"};
    for (int c = 0; c < 5; ++c) {
        // The heading starts at the top of the head and its unit 350 lower, both ending at the
        // head's lower line. A heading that wraps too far would run into the unit.
        dc.DrawText(headers[c], Rect{x[c], Y - 50, x[c + 1], Y - 800}, kHeaderCell);
        dc.DrawText(UnitText(units[c], true), Rect{x[c], Y - 400, x[c + 1], Y - 800}, kHeaderCell);
    }
    saver.Restore();
}

void CDruckSeite::PrintArmourSieveTable(DeviceContext& dc, int x, int y, const std::string& sizes,
                                        const std::string& masses, const std::string& retained,
                                        const std::string& passings, const std::string& total,
                                        const std::string& requirements)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    const int n = CStringTool::GetFieldCount(masses, '@');
    int xs[7];
    for (int k = 0; k < 7; ++k)
        xs[k] = x + 1700 * k;
    DrawLine(dc, xs[0], y, xs[6], y);
    DrawLine(dc, xs[0], y - 800, xs[6], y - 800);

    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    int rowY = y - 800;
    // Runs along with rowY, always 50 below it, so the frame closes just under the last printed
    // row and above the sum.
    int bottom = y - 850;
    double cumulative = 0.0;
    for (int i = 0; i < n; ++i) {
        const std::string r = Entry(retained, '@', i);
        // An entry without a retained share takes no line, so the row position is kept in rowY and
        // not derived from i.
        if (r.empty())
            continue;
        // A row is printed only if the sum row still fits after it: 320 for the row, 100 of
        // distance and 330 for the sum's text.
        if (rowY - kRowStep - 430 < FloorY())
            break;
        const std::string size = Entry(sizes, '@', i);
        // The size is split at its point so that whole numbers line up: "31.5" prints "31" ending
        // at x + 1050 and ".5" ending at x + 1290. Without a point, substr takes the whole text.
        const std::size_t dot = size.find('.');
        dc.SelectFont(m_fonts.Times310);
        dc.TextOut(x + 1050, rowY, size.substr(0, dot));
        if (dot != std::string::npos && dot + 1 < size.size())
            dc.TextOut(x + 1290, rowY, size.substr(dot));
        dc.SelectFont(m_fonts.Courier330);
        dc.TextOut(x + 3116, rowY, Entry(masses, '@', i));
        dc.TextOut(x + 4816, rowY, r);
        // Adds up the retained shares of the printed rows: 12.5 followed by 30.0 shows 12.5 and
        // then 42.5.
        cumulative += ParseDouble(r);
        dc.TextOut(x + 6516, rowY, qnum::FormatFixed(cumulative, 1));
        // A size written with "<" gets no passing value.
        if (size.find('<') == std::string::npos)
            dc.TextOut(x + 8216, rowY, Entry(passings, '@', i));
        dc.TextOut(x + 9916, rowY, Entry(requirements, '@', i));
        rowY -= kRowStep;
        bottom -= kRowStep;
    }
    const int sumY = rowY - 100;
    dc.SelectFont(m_fonts.Courier330);
    dc.TextOut(x + 3116, sumY, total);
    dc.TextOut(x + 4816, sumY, "100.0");
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(xs[1], sumY, MakeTranslatedText(kTextSumRow, "Summe:"));

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const std::string headers[] = {MakeTranslatedText(6142, "Siebgröße"), MakeTranslatedText(6143, "Rückstand"),
                                   MakeTranslatedText(6144, "Rückstand"), MakeTranslatedText(6145, "Summe"),
                                   MakeTranslatedText(6146, "Durchgang"), MakeTranslatedText(6147, "Anforderung")};
    const char* units[] = {"[mm]", "M [kg]", "ri [M.-%]", "Ri [M.-%]", "Pi [M.-%]", "[M.-%]"};
    for (int c = 0; c < 6; ++c) {
        dc.DrawText(headers[c], Rect{xs[c], y - 50, xs[c + 1], y - 800}, kHeaderCell);
        dc.DrawText(UnitText(units[c], true), Rect{xs[c], y - 400, xs[c + 1], y - 800}, kHeaderCell);
    }
    // The lower line and the verticals come last because bottom is settled only after the rows.
    DrawLine(dc, xs[0], bottom, xs[6], bottom);
    for (int xi : xs)
        DrawLine(dc, xi, y, xi, bottom);
    saver.Restore();
}
