// The grading result table of page A and the value-with-sign cell it uses.
#include "trelmo/report/DruckSeite.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"

#include <vector>

namespace {

constexpr int kTextHeight = 330;

// The groups in braces of a row list, in order.
std::vector<std::string> Groups(const std::string& list)
{
    std::vector<std::string> groups;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = list.find('{', pos);
        if (open == std::string::npos)
            break;
        const std::size_t close = list.find('}', open + 1);
        if (close == std::string::npos)
            break;
        groups.push_back(list.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
    return groups;
}

std::string Braced(const std::string& text)
{
    return text.empty() ? std::string() : "{" + text + "}";
}

// Keeps text colour, background colour, background mode (set transparent), alignment and
// pen; the font is left as the drawing leaves it.
class CellState
{
public:
    explicit CellState(DeviceContext& dc)
        : m_dc(dc), m_text(dc.GetTextColor()), m_bk(dc.GetBkColor()), m_mode(dc.SetBkMode(BkMode::Transparent)),
          m_align(dc.GetTextAlign()), m_pen(dc.GetPen())
    {
    }
    ~CellState()
    {
        m_dc.SetTextColor(m_text);
        m_dc.SetBkColor(m_bk);
        m_dc.SetBkMode(m_mode);
        m_dc.SetTextAlign(m_align);
        m_dc.SelectPen(m_pen);
    }
    CellState(const CellState&) = delete;
    CellState& operator=(const CellState&) = delete;

private:
    DeviceContext& m_dc;
    COLORREF m_text;
    COLORREF m_bk;
    BkMode m_mode;
    unsigned m_align;
    Pen m_pen;
};

} // namespace

int CDruckSeite::PrintGradingResults(DeviceContext& dc, int y)
{
    if (y != 0)
        m_layout.ResultTableOrigin.y = y;
    const int x = m_layout.ResultTableOrigin.x;
    y = m_layout.ResultTableOrigin.y;
    auto fits = [this](int rowY) { return rowY - kTextHeight >= m_floorY; };

    std::string list = m_record->GetFieldPart(Fld::ShapeSettings, 0);
    for (int p : {2, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
        list += Braced(m_record->GetFieldPart(Fld::ShapeSettings, p));
    const std::vector<std::string> rows = Groups(list);
    if (!list.empty() && fits(y)) {
        PrintResultRow(dc, x, y, MakeTranslatedText(6119, "@Siebe [mm]@Ist [%]@Soll [%]@erfüllt@Kategorie"), true);
        const int step = rows.size() < 18 ? 350 : 310;
        for (const std::string& row : rows) {
            if (!fits(y - step))
                break;
            y -= step;
            PrintResultRow(dc, x, y, row, false);
        }
    }

    std::string second = m_record->GetFieldPart(Fld::ShapeSettings, 1);
    second += Braced(m_record->GetFieldPart(Fld::Water, 3));
    second += Braced(m_record->GetFieldPart(Fld::Flakiness, 10));
    const std::string density = m_record->GetFieldPart(Fld::Armourstone, Armour::Density);
    if (!density.empty())
        second += "{" + MakeTranslatedText(5012, "Rohdichte") + " [Mg/m³]:@@" + density + "@@}";
    second += Braced(m_record->GetFieldPart(Fld::FlowOrCrystal, 8));
    second += Braced(m_record->GetFieldPart(Fld::FlowOrCrystal, 10));
    for (const std::string& row : Groups(second)) {
        if (!fits(y - 350))
            break;
        y -= 350;
        PrintResultRow(dc, x, y, row, false);
    }

    const std::string organic = m_record->GetFieldPart(Fld::Organic, 2);
    if (!organic.empty() && fits(y - 450)) {
        y -= 450;
        DrawNoteText(dc, x - 2300, y, MakeTranslatedText(6120, "Stoffe organ. Urspr.:"));
        DrawNoteText(dc, x + 300, y, organic);
    }
    const std::string organicMore = m_record->GetFieldPart(Fld::Organic, 3);
    if (!organicMore.empty() && fits(y - 400)) {
        y -= 400;
        DrawNoteText(dc, x + 300, y, organicMore);
    }
    const std::string sieveLoss = m_record->GetFieldPart(Fld::SievingOptions, Sieving::LossPercent);
    if (!sieveLoss.empty() && ParseDouble(sieveLoss) >= 1.0 && fits(y - 400)) {
        y -= 400;
        CellState state(dc);
        const Font previousFont = dc.SelectFont(m_fonts.Times310Bold);
        dc.SetTextColor(MakeColorref(255, 0, 0));
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(x - 2300, y,
                   "*** "
                       + MakeTranslatedText(6121, "Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden"));
        dc.SelectFont(previousFont);
    }
    return y - 450;
}

void CDruckSeite::PrintResultRow(DeviceContext& dc, int x, int y, const std::string& row, bool header)
{
    std::string c[6];
    for (int i = 0; i < 6; ++i)
        c[i] = CStringTool::GetField(row, '@', i);
    c[4] = FulfilmentText(c[4]);
    const int x1 = x + 2200;
    const int x2 = x + 4900;
    const Font& cellFont = header ? m_fonts.Times310 : m_fonts.Courier330;

    CellState state(dc);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x, y, c[0]);

    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.SelectFont(cellFont);
    dc.TextOut(x + 800, y, c[1]);
    // A flow coefficient keeps its decimals; other values lose trailing zeros.
    if (c[0].find("Fließ") == std::string::npos)
        c[2] = TrimMeasuredValue(c[2]);
    dc.TextOut(x1, y, c[2]);
    if (header)
        dc.TextOut(x1 + 1500, y, c[3]);
    else
        DrawComparisonValue(dc, x1 + 1500, y, c[3]);

    dc.SelectFont(cellFont);
    dc.TextOut(x2, y, c[4]);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    if (header)
        dc.TextOut(x2 + 500, y, c[5]);
    else
        DrawTaggedText(dc, x2 + 500, y, c[5]);
}

void CDruckSeite::DrawComparisonValue(DeviceContext& dc, int x, int y, const std::string& text)
{
    std::string copy = text;
    if (copy.size() >= 2 && copy.compare(copy.size() - 2, 2, ".0") == 0)
        copy.erase(copy.size() - 2);
    int kind = 0;
    if (copy.find(">=") != std::string::npos)
        kind = 1;
    else if (copy.find('>') != std::string::npos)
        kind = 2;
    else if (copy.find("<=") != std::string::npos)
        kind = 3;
    else if (copy.find('<') != std::string::npos)
        kind = 4;
    for (const char* sign : {">", "<", "="})
        CStringTool::FindReplace(copy, sign, "", true);
    const std::size_t first = copy.find_first_not_of(' ');
    copy = first == std::string::npos ? std::string() : copy.substr(first, copy.find_last_not_of(' ') - first + 1);

    CellState state(dc);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    dc.SelectFont(m_fonts.Courier330);
    if (kind == 0) {
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        dc.TextOut(x, y, text);
        return;
    }
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(x, y, copy);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SelectFont(m_fonts.Symbol330);
    // The Symbol face shows byte 0xB3 as "≥" and 0xA3 as "≤".
    static const char* const signs[] = {"", "\xC2\xB3", ">", "\xC2\xA3", "<"};
    dc.TextOut(x - 100, y, signs[kind]);
}
