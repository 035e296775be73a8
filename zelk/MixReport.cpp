/*
 * Draws the printed mix page apart from its tables: header with logo, chart, footer, form code and
 * frame. PrintPage is the way in: it first fills the print map and computes the layout from the
 * session, and the drawing methods then read both, so they depend on that order. The fonts, the
 * layout and the static text helpers are shared with the table drawing. Lengths are 0.01 mm with y
 * growing upward, so going down the page means subtracting.
 */
#include "zelk/MixReport.h"

#include "common/AppSettings.h"
#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/RequirementToken.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/SelectionScope.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/PageLayout.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportFonts.h"
#include "zelk/ZelkSession.h"
#include "common/PagePrintScope.h"

#include <algorithm>

namespace {

constexpr COLORREF kBlack = MakeColorref(0, 0, 0);

} // namespace

// The session is held by reference and handed on to the chart, so it must outlive the report.
CMixReport::CMixReport(const CZelkSession& session)
    : m_session(session), m_normal(ReportFonts::Make("Times New Roman", 310, 400, 1)),
      m_bold(ReportFonts::Make("Courier New", 330, 600, 1)), m_symbol(ReportFonts::Make("Symbol", 330, 600, 1)),
      m_chart(session, CMixDiagram::Medium::Paper)
{
}

void CMixReport::SetSettings(const AppSettings* settings)
{
    // The pointer is kept, not a copy, so the settings must stay alive until the last drawing. The
    // chart gets the same one, which keeps logo and diagram on one set of settings.
    m_settings = settings;
    m_chart.SetSettings(settings);
}

void CMixReport::DrawChart(DeviceContext& dc)
{
    m_chart.Draw(dc, m_layout.diagram);
}

std::vector<std::string> CMixReport::TowerSizeTexts(const std::string& tower)
{
    // The same sizes, in the same order, as the mixture is computed at.
    std::vector<std::string> sizes;
    const std::string sorted = SortNumberListDescending(tower);
    for (int i = 0;; ++i) {
        const std::string size = CStringTool::GetField(sorted, ';', i);
        if (size.empty())
            break;
        // CMixture::SortedTower filters the same way, and the sieve table pairs text k with
        // mixture point k, so both must change together: 8;0;16 gives 16 and 8 in both.
        if (ParseDouble(size) > 0.0)
            sizes.push_back(size);
    }
    return sizes;
}

std::string CMixReport::StateText(const std::string& state)
{
    if (state == "2")
        return MakeTranslatedText(6000, "ja");
    if (state == "1")
        return MakeTranslatedText(6001, "nein");
    if (state == "1a")
        return MakeTranslatedText(6001, "nein") + " !";
    if (state == "0")
        return {};
    return state;
}

CMixReport::LimitCell CMixReport::SplitLimit(const std::string& limit)
{
    // The two-character comparisons are tested before the single signs, because ">=" also contains
    // ">". The Symbol signs take two bytes here because they are the UTF-8 forms of U+00B3 and
    // U+00A3.
    LimitCell cell;
    // The Symbol face shows byte 0xB3 as "≥" and 0xA3 as "≤".
    if (limit.find(">=") != std::string::npos)
        cell.sign = "\xC2\xB3";
    else if (limit.find('>') != std::string::npos)
        cell.sign = ">";
    else if (limit.find("<=") != std::string::npos)
        cell.sign = "\xC2\xA3";
    else if (limit.find('<') != std::string::npos)
        cell.sign = "<";
    else {
        cell.number = limit;
        return cell;
    }
    std::string number = limit;
    number.erase(std::remove_if(number.begin(), number.end(), [](char c) { return c == '>' || c == '<' || c == '='; }),
                 number.end());
    cell.number = CStringTool::Trimmed(number, " ");
    return cell;
}

void CMixReport::PrintPage(DeviceContext& dc, const Rect& printable)
{
    // The characteristic values and tables are drawn as on screen: on a page "Print in
    // German" keeps them German.
    const PagePrintScope printing;
    const CMixFile& mix = m_session.Mix();
    const CMixture& mixture = m_session.Mixture();
    m_map = BuildMixPrintMap(m_session);
    // The sieve count comes from the list the sieve table prints, so the room reserved matches the
    // rows drawn. With 21 sieves and 12 evaluation rows the lower blocks go down by the larger of
    // 2 * 320 = 640 and 2 * 380 = 760.
    m_layout.Compute(printable, static_cast<int>(TowerSizeTexts(mix.tower).size()),
                     static_cast<int>(mixture.Rows().size()));

    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SetTextColor(kBlack);
    DrawSieveTable(dc, m_layout.sieveTable);
    if (!mixture.Rows().empty())
        DrawEvaluationTable(dc, m_layout.evaluationTable);
    DrawCharacteristicValues(dc, m_layout.characteristics, mixture.Characteristics(mix.passingDecimals));
    DrawHeader(dc);
    DrawChart(dc);
    DrawFooter(dc);
    DrawFormCode(dc);
    if (Option(mix.printMaterialTable))
        DrawMaterialTable(dc, m_layout.materialTable);
    DrawPageFrame(dc);
}

void CMixReport::DrawHeader(DeviceContext& dc)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    PenScope pen(dc, Pen{PenStyle::Solid, 10, kBlack});
    const Rect& page = m_layout.page;
    const Point o = m_layout.header;
    // Mirrors the left inset: the header starts 250 inside the frame and ends 250 inside it.
    const int right = page.right - (o.x - page.left);
    const AppSettings& settings = DiagramSettings(m_settings);

    // With a logo the right header text gives way to it; without a picture the text stays.
    const bool logo = Option(m_session.Mix().printLogo) && !settings.Logo.IsEmpty();
    Rect logoBox{right, o.y, right, o.y};
    if (logo) {
        const int height = PageLayout::LogoBoxHeight(settings.Logo.GetWidth(), settings.Logo.GetHeight());
        logoBox = Rect{right - 9000, o.y, right, o.y - height};
        settings.Logo.Draw(dc, logoBox);
    }
    // A logo 1500 high reaches below the first rule, at 650, which then ends 100 left of it; the
    // second, at 2200, still runs to the frame.
    for (int y : {o.y - 650, o.y - 2200}) {
        // A rule stops short of the logo rather than crossing it.
        const int end = logo && logoBox.bottom < y ? logoBox.left - 100 : page.right;
        DrawLine(dc, page.left, y, end, y);
    }

    // On a page 18300 wide this is 17800 / 2 - 400 = 8500. The left text then ends at most 8950
    // from the frame, 100 short of a logo box starting at 18050 - 9000 = 9050.
    const int half = (right - o.x) / 2 - 400;
    dc.SelectFont(ReportFonts::Make("Times New Roman", 420, 400, 1));
    TextOutTop(dc, o.x + 200, o.y - 80, FitTextToWidth(dc, m_map["KOPFTEXT_LINKS"], half), TextAlign::Left);
    if (!logo)
        TextOutTop(dc, right - 200, o.y - 80, FitTextToWidth(dc, m_map["KOPFTEXT_RECHTS"], half), TextAlign::Right);

    struct Row
    {
        int id;
        const char* german;
        const char* key;
    };
    static const Row rows[] = {{7132, "Bezeichnung:", "ZELKUNGSBEZEICHUNG"},
                               {7133, "Angelegt am:", "ANGELEGT_AM"},
                               {7134, "Material:", "MATERIAL"},
                               {7135, "Vorschrift:", "VORSCHRIFT"}};
    // Values share one column, moved right only when a translated label needs the room.
    dc.SelectFont(m_bold);
    int valueX = o.x + 2200;
    // Measured with the bold label font selected above. Labels up to 1900 wide fit the default
    // column; one of 2400 moves it to 200 + 2400 + 100 = 2700.
    for (const Row& row : rows)
        valueX = std::max(valueX, o.x + 200 + dc.GetTextExtent(MakeTranslatedText(row.id, row.german)).cx + 100);
    const int valueRight = (logo ? logoBox.left : right) - 100;
    // Four rows 350 apart start 700 down, so the last, at 1750, stays above the rule at 2200.
    int y = o.y - 700;
    for (const Row& row : rows) {
        dc.SelectFont(m_bold);
        TextOutTop(dc, o.x + 200, y, MakeTranslatedText(row.id, row.german), TextAlign::Left);
        dc.SelectFont(m_normal);
        TextOutTop(dc, valueX, y, FitTextToWidth(dc, m_map[row.key], valueRight - valueX), TextAlign::Left);
        y -= 350;
    }
}

void CMixReport::DrawFooter(DeviceContext& dc)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    PenScope pen(dc, Pen{PenStyle::Solid, 10, kBlack});
    dc.SelectFont(m_normal);
    const Rect& page = m_layout.page;
    const int bottom = page.bottom;
    const int middle = m_layout.Middle();
    DrawLine(dc, page.left, bottom + 1800, page.right, bottom + 1800);
    DrawLine(dc, middle, bottom + 1800, middle, bottom);

    // The left column keeps clear of the form code that reads upward in the corner.
    const int left = page.left + kFormCodeInset + 250;
    // The path stands above the footer's top rule, so it may run across the page instead of
    // stopping at the middle.
    if (Option(m_session.Mix().printFilePath)) {
        TextOutTop(dc, left, bottom + 2300, MakeTranslatedText(7144, "Datei:"), TextAlign::Left);
        TextOutTop(dc, page.left + 1000, bottom + 2300,
                   FitTextToWidth(dc, m_map["DATEIPFAD"], page.right - 100 - (page.left + 1000)), TextAlign::Left);
    }
    TextOutTop(dc, left, bottom + 1700, MakeTranslatedText(7145, "Bemerkung:"), TextAlign::Left);
    const std::string& remark = m_session.Mix().remark;
    const int lineY[] = {bottom + 1200, bottom + 850, bottom + 500};
    // Remark lines past the third are not printed. The width keeps the text off the middle rule:
    // 9150 - 100 - 300 = 8750 on the widest page.
    for (int i = 0; i < 3; ++i) {
        const std::string line = CStringTool::GetFieldStr(remark, "{{{CRLF}}}", i);
        TextOutTop(dc, left, lineY[i], FitTextToWidth(dc, line, middle - 100 - left), TextAlign::Left);
    }

    const int dateLeft = middle + 200;
    const int dateRight = middle + 2300;
    const int signLeft = middle + 2700;
    const int signRight = page.right - 50;
    DrawLine(dc, dateLeft, bottom + 500, dateRight, bottom + 500);
    DrawLine(dc, signLeft, bottom + 500, signRight, bottom + 500);
    TextOutTop(dc, (dateLeft + dateRight) / 2, bottom + 450, MakeTranslatedText(7146, "Datum"), TextAlign::Center);
    TextOutTop(dc, (signLeft + signRight) / 2, bottom + 450, MakeTranslatedText(7147, "Unterschrift"),
               TextAlign::Center);
}

void CMixReport::DrawFormCode(DeviceContext& dc)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    // Reading upward from the corner, inside the frame and clear of its rules.
    dc.SelectFont(ReportFonts::Make("Courier New", 200, 400, 2701));
    TextOutTop(dc, m_layout.page.left + kFormCodeInset, m_layout.page.bottom + kFormCodeInset, kFormCode,
               TextAlign::Left);
}

void CMixReport::DrawPageFrame(DeviceContext& dc)
{
    // Lines rather than a rectangle, which would also be filled with the current brush over what
    // is already drawn. A LineTo goes on from where the last one ended, so the order of the
    // corners matters.
    PenScope pen(dc, Pen{PenStyle::Solid, 10, kBlack});
    const Rect& page = m_layout.page;
    dc.MoveTo(page.left, page.top);
    dc.LineTo(page.right, page.top);
    dc.LineTo(page.right, page.bottom);
    dc.LineTo(page.left, page.bottom);
    dc.LineTo(page.left, page.top);
}
