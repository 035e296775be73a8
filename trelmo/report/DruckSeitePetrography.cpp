// Page B: the petrography form, a table turned a quarter turn whose texts read upward.
#include "trelmo/report/DruckSeite.h"

#include "common/StringTool.h"
#include "common/UnitText.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/ReportDrawing.h"

// Prints nothing unless the state is "1" or "2", so an empty verdict leaves its cell blank. The
// negative verdict takes two lines; as the text reads upward, its second line lies 250 further
// along page x, not lower in y. Font and alignment are the caller's and have to be set before the
// call.
void CDruckSeite::DrawFulfilledWord(DeviceContext& dc, int x, int y, const std::string& state)
{
    if (state == "1") {
        dc.TextOut(x, y, MakeTranslatedText(6190, "erfüllt"));
    } else if (state == "2") {
        dc.TextOut(x, y, MakeTranslatedText(6191, "NICHT"));
        dc.TextOut(x + 250, y, MakeTranslatedText(6192, "ERFÜLLT"));
    }
}

// Rules are drawn first, then captions, then the record's values, all placed from the one origin
// X, Y. With the table turned, a form row is a band of page x and a form column a band of page y.
// An offset dx therefore picks the row, and dy, subtracted from Y, picks the column. Moving a rule
// means moving the captions and values that lie between it and its neighbours.
void CDruckSeite::PrintPetrography(DeviceContext& dc)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::Petro, n); };
    const int X = m_layout.PetrographyTitleOrigin.x;
    const int Y = m_layout.PetrographyTitleOrigin.y;
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();

    struct VRule
    {
        int dx, from, to;
    };
    // Rules at 1100 and 1800 are interrupted from 8200 to 15200, the properties column, because
    // the first two rows have no properties text. Only rules from 6400 to 10300 run from 0 through
    // the requirement columns, where the three rows with requirements lie.
    const VRule vertical[] = {
        {0, 5400, 20900},     {1000, 5400, 20900}, {1100, 5400, 8200},  {1800, 5400, 8200},  {1100, 15200, 20900},
        {1800, 15200, 20900}, {2500, 5400, 20900}, {2550, 5400, 20900}, {3800, 5400, 20900}, {5100, 5400, 20900},
        {6400, 0, 20900},     {7700, 0, 20900},    {7750, 0, 20900},    {9000, 0, 20900},    {9050, 0, 20900},
        {10300, 0, 20900},    {6300, 0, 5400},     {4800, 0, 5400},     {11000, 5400, 8200},
    };
    for (const VRule& v : vertical)
        DrawLine(dc, X + v.dx, Y - v.from, X + v.dx, Y - v.to);
    struct HRule
    {
        int dy, from, to;
    };
    const HRule horizontal[] = {
        {0, 6400, 10300},    {0, 4800, 6300},      {1800, 6400, 10300},  {3600, 6400, 10300}, {1800, 5700, 6300},
        {3600, 5700, 6300},  {5400, 6400, 10300},  {5400, 4800, 6300},   {5400, 0, 1000},     {6800, 0, 1000},
        {8200, 0, 1000},     {15200, 0, 1000},     {20900, 0, 1000},     {5400, 1100, 11000}, {6800, 1100, 11000},
        {8200, 1100, 11000}, {15200, 1100, 10300}, {20900, 1100, 10300},
    };
    for (const HRule& h : horizontal)
        DrawLine(dc, X + h.from, Y - h.dy, X + h.to, Y - h.dy);

    // Bottom alignment sets the title on the outer side of the table's first rule, starting level
    // with its foot at 20900.
    dc.SetTextAlign(TextAlign::Bottom | TextAlign::Left);
    dc.SelectFont(m_fonts.Times450Vertical);
    dc.TextOut(X - 100, Y - 20900, MakeTranslatedText(6158, "Petrographie"));

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times310Vertical);
    struct Caption
    {
        int id;
        const char* text;
        int dx, dy;
    };
    const Caption rowCaptions[] = {
        {6159, "Summe unbedenkliche Bestandteile", 1300, 20700},
        {6160, "Summe Flint (Gesamtgehalt einschließlich A1)", 2000, 20700},
        {0, "A1:", 2700, 20700},
        {6163, "Kreide u. kreidekrusteführende Flinte", 2700, 20200},
        {0, "A2:", 4000, 20700},
        {6164, "poröse Kalk- und Mergelsteine", 4000, 20200},
        {0, "A3:", 5300, 20700},
        {6165, "gering verfestigte Ton-, Schluff- u.", 5300, 20200},
        {6166, "Sandsteine u. andere quellfähige ", 5560, 20200},
        {6167, "anorganische Bestandteile", 5820, 20200},
        {6168, "Summe A: ungeeignete Bestandteile", 6600, 20700},
        {0, "B:", 7900, 20700},
        {6169, "im alkalischen Milieu lösliche", 7900, 20320},
        {6170, "Bestandteile u. gering verfestigte", 8160, 20320},
        {6171, "(oxydische) Eisenverbindungen", 8420, 20320},
        {0, "C:", 9200, 20700},
        {6172, "quellfähige, organische Bestandteile", 9200, 20320},
    };
    // An id of 0 marks a text without a translation number, such as "A1:", which goes through
    // UnitText instead.
    for (const Caption& c : rowCaptions)
        dc.TextOut(X + c.dx, Y - c.dy, c.id ? MakeTranslatedText(c.id, c.text) : UnitText(c.text, true));
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    // Right alignment ends the label at the 8200 rule, and its trailing blanks keep the word clear
    // of it.
    dc.TextOut(X + 10500, Y - 8200, MakeTranslatedText(6173, "Summe:  "));

    // Rows: anchor x and the parts of properties (-1 none), mass and share.
    struct RowParts
    {
        // The numbers are part indices in the petrography field; -1 in firstRequirement also means
        // that the row has no verdicts.
        int anchor, properties, mass, share, firstRequirement, firstState;
    };
    const RowParts rows[] = {
        {1300, -1, 16, 25, -1, -1}, {2000, -1, 17, 26, -1, -1}, {2700, 11, 18, 27, -1, -1},
        {4000, 12, 19, 28, -1, -1}, {5300, 13, 20, 29, -1, -1}, {6600, -1, 21, 30, 34, 43},
        {7900, 14, 22, 31, 35, 46}, {9200, 15, 23, 32, 36, 49}, {10500, -1, 24, 33, -1, -1},
    };
    dc.SelectFont(m_fonts.Courier330Vertical);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    for (const RowParts& row : rows) {
        if (row.properties < 0)
            continue;
        const std::string text = part(row.properties);
        // Up to three stored lines are printed 300 apart in x: the row at 2700 uses 2700, 3000 and
        // 3300, short of its closing rule at 3800. Further lines are not printed.
        for (int line = 0; line < 3; ++line)
            dc.TextOut(X + row.anchor + 300 * line, Y - 15000, CStringTool::GetFieldStr(text, "#CRLF#", line));
    }
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    for (const RowParts& row : rows) {
        // Values end 200 short of their column's upper rule: mass at 7000 under the rule at 6800,
        // share at 5600 under 5400.
        dc.TextOut(X + row.anchor, Y - 7000, part(row.mass));
        dc.TextOut(X + row.anchor, Y - 5600, part(row.share));
    }
    // One end position for each use, 400 short of the rules at 3600, 1800 and 0, in the order of
    // the three use captions.
    const int useY[] = {Y - 4000, Y - 2200, Y - 400};
    for (const RowParts& row : rows) {
        if (row.firstRequirement < 0)
            continue;
        dc.SelectFont(m_fonts.Times310Vertical);
        // Requirements of a row stand three parts apart: 34, 37, 40 for sum A.
        for (int u = 0; u < 3; ++u)
            dc.TextOut(X + row.anchor, useY[u], part(row.firstRequirement + 3 * u));
        // The font changes within each row, so both selections must stay inside the loop.
        dc.SelectFont(m_fonts.Courier330Vertical);
        // Verdicts are stored side by side for a row, unlike the requirements: sum A reads 43, 44
        // and 45. Its requirement stands at x 6600, the verdict at 7000 and a second verdict line
        // at 7250, before the rule at 7700.
        for (int u = 0; u < 3; ++u)
            DrawFulfilledWord(dc, X + row.anchor + 400, useY[u], part(row.firstState + u));
    }

    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.SelectFont(m_fonts.Times310Vertical);
    // Each caption with the width of its column's band of page y.
    struct ColumnCaption
    {
        int id;
        const char* text;
        // With centred text, dy is the middle of the band: 18050 lies halfway between the rules at
        // 15200 and 20900, whose distance is the band of 5700.
        int dx, dy, band;
    };
    const ColumnCaption columnCaptions[] = {
        {6174, "Bestandteile", 200, 18050, 5700},
        {6175, "(Zusammensetzung)", 460, 18050, 5700},
        {6176, "Eigenschaften", 200, 11700, 7000},
        {6177, "(bes. Merkmale, Farbe u.a.)", 460, 11700, 7000},
        {6178, "Einwaage", 200, 7500, 1400},
        {0, "[g]", 460, 7500, 1400},
        {6179, "Ist", 200, 6100, 1400},
        {0, "[M.-%]", 460, 6100, 1400},
        {6180, "Anforderungen an den Betonzuschlag für", 5000, 2700, 5400},
        {6181, "Deckschichten", 5500, 4500, 1800},
        {0, "[M.-%]", 5800, 4500, 1800},
        {6182, "Kappen", 5500, 2700, 1800},
        {0, "[M.-%]", 5800, 2700, 1800},
        {6183, "Sichtflächen", 5500, 900, 1800},
        {0, "[M.-%]", 5800, 900, 1800},
    };
    // A caption longer than its band (a translation, mostly) is set smaller so that it ends
    // inside the band's rules.
    for (const ColumnCaption& c : columnCaptions) {
        const std::string text = c.id ? MakeTranslatedText(c.id, c.text) : UnitText(c.text, true);
        // The 200 taken off leaves 100 free at either end of the centred caption.
        const Font fitted = FontToFit(dc, text, c.band - 200);
        const Font previous = dc.SelectFont(fitted);
        dc.TextOut(X + c.dx, Y - c.dy, text);
        // Going back to the common font keeps a reduced size from carrying over to the next
        // caption.
        dc.SelectFont(previous);
    }
    dc.SelectFont(previousFont);
}
