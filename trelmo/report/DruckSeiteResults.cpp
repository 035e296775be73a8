// The grading result table of page A and the value-with-sign cell it uses.
#include "trelmo/report/DruckSeite.h"

#include "common/NumberText.h"
#include "common/SizeText.h"
#include "common/StringTool.h"
#include "common/kurve/ReportText.h"
#include "common/platform/DeviceContext.h"
#include "common/StoredText.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/StoredProgramText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kTextHeight = 330;
constexpr int kLinePitch = 330; // the further lines of a note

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

} // namespace

int CDruckSeite::PrintGradingResults(DeviceContext& dc, int y)
{
    if (y != 0)
        m_layout.ResultTableOrigin.y = y;
    y = m_layout.ResultTableOrigin.y;

    std::string list = m_record->GetFieldPart(Fld::ShapeSettings, 0);
    for (int p : {2, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
        list += Braced(m_record->GetFieldPart(Fld::ShapeSettings, p));
    const std::vector<std::string> rows = Groups(list);

    std::string second = m_record->GetFieldPart(Fld::ShapeSettings, 1);
    second += Braced(m_record->GetFieldPart(Fld::Water, 3));
    second += Braced(m_record->GetFieldPart(Fld::Flakiness, 10));
    const std::string density = m_record->GetFieldPart(Fld::Armourstone, Armour::Density);
    if (!density.empty())
        second += "{" + MakeTranslatedText(5012, "Rohdichte") + " [Mg/m³]:@@" + density + "@@}";
    second += Braced(m_record->GetFieldPart(Fld::FlowOrCrystal, 8));
    second += Braced(m_record->GetFieldPart(Fld::FlowOrCrystal, 10));
    const std::vector<std::string> secondRows = Groups(second);
    const std::string organic = m_record->GetFieldPart(Fld::Organic, 2);
    const std::string organicMore = m_record->GetFieldPart(Fld::Organic, 3);
    const std::string sieveLoss = m_record->GetFieldPart(Fld::SievingOptions, Sieving::LossPercent);
    const bool lossWarning = !sieveLoss.empty() && ParseDouble(sieveLoss) >= 1.0;

    // The position of the table: far enough left that the widest category, or the column's head,
    // ends inside the frame.
    const std::string headRow = MakeTranslatedText(6119, "@Siebe [mm]@Ist [%]@Soll [%]@erfüllt@Kategorie");
    int x = m_layout.ResultTableOrigin.x;
    int widestCategory = 0;
    // The organic note's lines: its value starts a blank clear of its label (a translation may
    // be longer than the room the label has) and goes on in further lines rather than run past
    // the frame.
    const std::string organicLabel = MakeTranslatedText(6120, "Stoffe organ. Urspr.:");
    int organicX = 0;
    std::vector<std::string> organicLines;
    std::vector<std::string> organicMoreLines;
    {
        DcStateSaver measure(dc, BkMode::Transparent);
        dc.SelectFont(m_fonts.Times310);
        int widest = dc.GetTextExtent(CStringTool::GetField(headRow, '@', 5)).cx;
        dc.SelectFont(m_fonts.Courier330);
        for (const std::string& row : rows) {
            std::string category = CStringTool::GetField(row, '@', 5);
            SplitStyleMarkup(category);
            CStringTool::FindReplace(category, "@", "", true);
            widestCategory = std::max(widestCategory, dc.GetTextExtent(category).cx);
        }
        widest = std::max(widest, widestCategory);
        // The footer banner stands turned along the page's right edge.
        x = std::max(std::min(x, m_pageRect.right - 400 - 5400 - widest), m_layout.BodyRect.left + 9000);

        dc.SelectFont(m_fonts.Times310);
        organicX = std::max(x + 300, x - 2300 + dc.GetTextExtent(organicLabel + " ").cx);
        const int room = m_pageRect.right - 400 - organicX;
        if (!organic.empty())
            organicLines = WrapToWidth(dc, OrganicColourText(organic), room);
        if (!organicMore.empty())
            organicMoreLines = WrapToWidth(
                dc, StoredProgramText::Choice(organicMore, {kTextOrganicHarmless, kTextOrganicFurtherTest}), room);
    }
    // Where the labels leave no more room, a category still too wide takes a narrower face.
    const int categoryRoom = m_pageRect.right - 400 - (x + 5400);
    const Font categoryFont = widestCategory > categoryRoom
        ? ReportFonts::Make("Courier New", std::max(150, 330 * categoryRoom / widestCategory), 400, 1)
        : m_fonts.Courier330;

    // The items in print order with the distance each takes from the one before, and the lines
    // of a note.
    enum Kind { ResultRow, SecondRow, Organic, OrganicMore, LossWarning };
    struct Item
    {
        Kind kind;
        int step;
        const std::string* text;
        const std::vector<std::string>* lines;
    };
    std::vector<Item> items;
    const int step = rows.size() < 18 ? 350 : 310;
    for (const std::string& row : rows)
        items.push_back({ResultRow, step, &row, nullptr});
    for (const std::string& row : secondRows)
        items.push_back({SecondRow, 350, &row, nullptr});
    if (!organic.empty())
        items.push_back({Organic, 450, nullptr, &organicLines});
    if (!organicMore.empty())
        items.push_back({OrganicMore, 400, nullptr, &organicMoreLines});
    if (lossWarning)
        items.push_back({LossWarning, 400, nullptr, nullptr});

    const int count = static_cast<int>(items.size());
    const int first = m_space.First(PageSpace::Results);
    if (!m_space.HasItems(PageSpace::Results, count))
        return y - 450;

    // The head stands over the grading rows, again on a following sheet that carries some.
    const bool head = !list.empty() && first < static_cast<int>(rows.size());
    bool headDrawn = false;
    for (int i = first; i < count; ++i) {
        const Item& item = items[static_cast<std::size_t>(i)];
        const int rowY = y - item.step;
        const int further = item.lines ? kLinePitch * (static_cast<int>(item.lines->size()) - 1) : 0;
        if (!m_space.Place(PageSpace::Results, i, rowY - further - kTextHeight))
            break;
        if (head && !headDrawn) {
            PrintResultRow(dc, x, y, headRow, true);
            headDrawn = true;
        }
        y = rowY;
        switch (item.kind) {
        case ResultRow:
        case SecondRow:
            PrintResultRow(dc, x, y, *item.text, false, &categoryFont);
            break;
        case Organic:
            DrawNoteText(dc, x - 2300, y, organicLabel);
            [[fallthrough]];
        case OrganicMore:
            for (const std::string& line : *item.lines) {
                DrawNoteText(dc, organicX, y, line);
                y -= kLinePitch;
            }
            y += kLinePitch;
            break;
        case LossWarning: {
            DcStateSaver state(dc, BkMode::Transparent);
            dc.SelectFont(m_fonts.Times310Bold);
            dc.SetTextColor(MakeColorref(255, 0, 0));
            dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
            // The warning starts under the labels; a long one ends inside the page all the same.
            const std::string warning =
                "*** " + MakeTranslatedText(6121, "Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden");
            const int wx = std::min(x - 2300, m_pageRect.right - 100 - dc.GetTextExtent(warning).cx);
            dc.TextOut(std::max(wx, m_pageRect.left + 100), y, warning);
            break;
        }
        }
    }
    return y - 450;
}

void CDruckSeite::PrintResultRow(DeviceContext& dc, int x, int y, const std::string& row, bool header,
                                 const Font* categoryFont)
{
    std::string c[6];
    for (int i = 0; i < 6; ++i)
        c[i] = CStringTool::GetField(row, '@', i);
    c[4] = FulfilmentText(c[4]);
    // A flow coefficient keeps its decimals; other values lose trailing zeros.
    const bool flow = c[0].find("Fließ") != std::string::npos || StoredProgramText::IsLabel(c[0], kTextFlowReportLabel)
        || StoredProgramText::IsLabel(c[0], kTextFlowDensityLabel);
    if (!header)
        c[0] = StoredProgramText::Label(c[0]);
    const int x1 = x + 2200;
    const int x2 = x + 4900;
    const Font& cellFont = header ? m_fonts.Times310 : m_fonts.Courier330;

    DcStateSaver state(dc, BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x, y, c[0]);

    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.SelectFont(cellFont);
    if (header)
        dc.TextOut(x + 800, y, c[1]);
    else // A fraction wider than the sieve column ("31.5-45.0") keeps a gap to its label.
        TextOutCentredFitted(dc, x + 50, x + 1550, y, c[1]);
    if (!flow)
        c[2] = TrimMeasuredValue(c[2]);
    dc.TextOut(x1, y, c[2]);
    if (header)
        dc.TextOut(x1 + 1500, y, c[3]);
    else
        DrawComparisonValue(dc, x1 + 1500, y, c[3]);

    dc.SelectFont(cellFont);
    dc.TextOut(x2, y, c[4]);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    if (header) {
        dc.TextOut(x2 + 500, y, c[5]);
    } else {
        if (categoryFont)
            dc.SelectFont(*categoryFont);
        DrawTaggedText(dc, x2 + 500, y, c[5]);
    }
}

void CDruckSeite::DrawComparisonValue(DeviceContext& dc, int x, int y, const std::string& stored)
{
    // A limit prints with the page's decimal mark, whatever mark it was stored with.
    const std::string text = SizeText(stored, true);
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

    DcStateSaver state(dc, BkMode::Transparent);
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
