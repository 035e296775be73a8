// Page D: the classification into alkali-sensitivity classes, drawn from its layout texts.
#include "trelmo/report/DruckSeite.h"

#include "common/NumberText.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/AlkaliTable.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/TableLayout.h"
#include "trelmo/report/ReportTextIds.h"

#include <algorithm>
#include <vector>

namespace {

// A cell text with "<t>" (lowered by 90) and "<n>" (back on the line) tags, drawn piece by
// piece from the rectangle's left, each piece where the one before ended.
void DrawSegmentedCell(DeviceContext& dc, const std::string& text, Rect rect, unsigned format)
{
    // With this alignment the device keeps a current position that each draw advances, and the
    // loop below reads it to place the next piece.
    dc.SetTextAlign(TextAlign::UpdateCP);
    dc.MoveTo(rect.left, rect.top);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t tag = text.find('<', pos);
        const std::string piece = text.substr(pos, tag == std::string::npos ? std::string::npos : tag - pos);
        if (!piece.empty())
            dc.DrawText(piece, rect, format);
        // A '<' with fewer than three characters left ends the drawing, which also keeps the read
        // of the tag letter inside the text: in "ab<t" the tag is at 2, and 2 + 3 is past the size
        // of 4.
        if (tag == std::string::npos || tag + 3 > text.size())
            break;
        const char letter = text[tag + 1];
        // The whole piece moves, so that the vertical centring keeps the shift.
        const int shift = letter == 't' ? -90 : letter == 'n' ? 90 : 0;
        // Heights fall down the page, so -90 lowers and 90 lifts. With "SiO<t>2<n> x", "SiO" is
        // drawn on the line, "2" 90 lower, and " x" back on the line. A letter other than t or n
        // shifts nothing, but its three characters are still skipped.
        rect.top += shift;
        rect.bottom += shift;
        rect.left = dc.GetCurrentPosition().x;
        pos = tag + 3;
    }
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
}

} // namespace

// Works down the page from the layout's origin: title, guideline, grain group, the table, then the
// result sentence and the remark. The values are read once and serve the table cells as well as
// the texts around it.
void CDruckSeite::PrintAlkaliClassification(DeviceContext& dc)
{
    const AlkaliValueMap values = ReadAlkaliValues(m_record->GetAlkaliData());
    DcTextStateSaver saver(dc, BkMode::Transparent);
    // The font and pen found on entry are kept here and put back at the end, since the page
    // switches fonts throughout.
    const Font previousFont = dc.GetFont();
    const Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, 10, MakeColorref(0, 0, 0)});
    const int x = m_layout.AlkaliOrigin.x;
    int y = m_layout.AlkaliOrigin.y;

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x, y, MakeTranslatedText(6184, "Einstufung von Gesteinskörnung in Alkaliempfindlichkeitsklassen"));
    const std::string guideline = MakeTranslatedText(
        6185, "nach DAfStb-Richtlinie 'Vorbeugende Maßnahmen gegen schädigende Alkalireaktion im Beton Anhang A'");
    // The long guideline line goes down to the text font rather than off the page.
    if (x + dc.GetTextExtent(guideline).cx > m_pageRect.right - 100)
        dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x, y - 460, guideline);
    // The grain group line stands 800 below the guideline line, which is itself 460 below the
    // title. With the origin at 0 that gives -460, then -1260, and the table's top edge follows at
    // -1720.
    y = y - 460 - 800;
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x, y, MakeTranslatedText(6186, "Korngruppe:") + "    ");
    dc.SelectFont(m_fonts.Times310Bold);
    dc.TextOut(x + 2000, y, LookupOrEmpty(values, "KG1") + "/" + LookupOrEmpty(values, "KG2") + " mm");

    // Twelve column edges, each built on the one before: offsets 0, 2000, 3500, 6000, then steps
    // of 1500 up to 18000.
    std::vector<int> X(12);
    X[0] = x;
    for (int c = 1; c < 12; ++c)
        X[static_cast<std::size_t>(c)] = X[static_cast<std::size_t>(c - 1)]
            + (c == 1       ? 2000
                   : c == 2 ? 1500
                   : c == 3 ? 2500
                            : 1500);
    // Row edges run downwards in steps of 500, or 600 for the rows ending at edges 1, 5, 11 and
    // 21. Edge 5 is thus 600 + 3 * 500 + 600 = 2700 below edge 0.
    std::vector<int> Y(100);
    Y[0] = y - 460;
    for (int r = 1; r < 100; ++r)
        Y[static_cast<std::size_t>(r)] =
            Y[static_cast<std::size_t>(r - 1)] - (r == 1 || r == 5 || r == 11 || r == 21 ? 600 : 500);
    // The layout texts name edges by index; an index outside the grid is pulled to the nearest
    // edge instead of reading past the vector.
    auto gx = [&X](int c) { return X[static_cast<std::size_t>(std::clamp(c, 0, 11))]; };
    auto gy = [&Y](int r) { return Y[static_cast<std::size_t>(std::clamp(r, 0, 99))]; };

    TableLayout layout;
    layout.Parse(kAlkaliTableCells);
    layout.Parse(kAlkaliTableRules);
    for (const TableLayout::Cell& cell : layout.cells) {
        std::string text = cell.text;
        // A cell starting with '#' names a key, and the rest of the text is looked up in the
        // record's values. Other cells are fixed wording and go through translation.
        if (!text.empty() && text[0] == '#')
            text = LookupOrEmpty(values, text.substr(1));
        else
            text = TranslatedAlkaliCell(text);
        if (text.empty())
            continue;
        dc.SelectFont(cell.style == TableLayout::Style::Title       ? m_fonts.Times310Bold
                          : cell.style == TableLayout::Style::Value ? m_fonts.Courier330Bold
                                                                    : m_fonts.Times310);
        const unsigned align = cell.align == TableLayout::Align::Left ? DrawTextFormat::Left
            : cell.align == TableLayout::Align::Right                 ? DrawTextFormat::Right
                                                                      : DrawTextFormat::Center;
        const unsigned format = align | DrawTextFormat::VCenter | DrawTextFormat::SingleLine | DrawTextFormat::NoClip;
        // The text keeps 80 clear of the column edges on both sides, so aligned text does not
        // touch a rule.
        const Rect rect{gx(cell.c1) + 80, gy(cell.r1), gx(cell.c2) - 80, gy(cell.r2)};
        // The search starts at the second character, so a text whose only '<' comes first, such as
        // "< 5", is a less-than sign and is drawn whole.
        if (text.find('<', 1) != std::string::npos)
            DrawSegmentedCell(dc, text, rect, format);
        else
            dc.DrawText(text, rect, format);
    }
    int lowest = Y[0];
    for (const TableLayout::Rule& rule : layout.rules) {
        dc.MoveTo(gx(rule.c1), gy(rule.r1));
        dc.LineTo(gx(rule.c2), gy(rule.r2));
        // Since heights fall down the page, the minimum is the lowest rule. The sentence below the
        // table is placed from it and so follows the table's real length; without rules it follows
        // the table's top edge.
        lowest = std::min({lowest, gy(rule.r1), gy(rule.r2)});
    }

    y = lowest - 300;
    // In this mode TextOut ignores the coordinates it is given and continues at the current
    // position, so the 0, 0 below are placeholders. This joins the normal and bold pieces into one
    // line whatever their widths.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top | TextAlign::UpdateCP);
    dc.MoveTo(x, y);
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(0, 0, MakeTranslatedText(6187, "Die Korngruppe/Lieferkörnung        "));
    dc.SelectFont(m_fonts.Times310Bold);
    dc.TextOut(0, 0, LookupOrEmpty(values, "KG1") + "/" + LookupOrEmpty(values, "KG2") + " mm");
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(0, 0, MakeTranslatedText(6188, "         ist als        "));
    dc.SelectFont(m_fonts.Times310Bold);
    dc.TextOut(0, 0, LookupOrEmpty(values, "E_O") + " - " + LookupOrEmpty(values, "E_OF"));
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(0, 0, MakeTranslatedText(6189, "        einzustufen."));

    y -= 500;
    // The position stands at the end of the sentence, so the next line needs its own start.
    dc.MoveTo(x, y);
    dc.SelectFont(m_fonts.Times310Bold);
    dc.TextOut(0, 0, MakeTranslatedText(6293, "Bemerkungen") + ":");
    dc.SelectFont(m_fonts.Times310);
    // The remark is placed by its rectangle, so the running position has to be switched off first.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    // The remark wraps at the page's right edge.
    const std::string remark = MakeTranslatedText(
        7501, "Dies ist eine Einzelprüfung. Die maßgebliche Einstufung erfolgt durch die Zertifizierungsstelle.");
    dc.DrawText(remark, Rect{x + 4000, y, m_pageRect.right - 100, y - 1000},
                DrawTextFormat::Left | DrawTextFormat::WordBreak | DrawTextFormat::NoPrefix);
    dc.SelectPen(previousPen);
    dc.SelectFont(previousFont);
}
