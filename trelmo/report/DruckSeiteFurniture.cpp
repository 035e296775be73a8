// The items around the sections: version text, page number, title, header block, page frame.
#include "trelmo/report/DruckSeite.h"

#include "common/StringTool.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/Utf8Text.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "common/kurve/BuiltInMaterialText.h"

#include <algorithm>
#include <initializer_list>

namespace {

std::string Before(const std::string& text, const std::string& mark)
{
    return text.substr(0, text.find(mark));
}

} // namespace

void CDruckSeite::DrawVersionText(DeviceContext& dc)
{
    DcStateSaver state(dc, BkMode::Transparent);
    dc.SelectFont(ReportFonts::Make("Courier New", 200, 400, 2701));
    dc.SetTextAlign(TextAlign::Bottom | TextAlign::Left);
    dc.TextOut(m_pageRect.left, m_pageRect.bottom, kVersionText);
}

void CDruckSeite::DrawPageNumber(DeviceContext& dc)
{
    const int count = m_sheetCount > 0 ? m_sheetCount : m_record->CountReportPages();
    const int number = m_sheetCount > 0 ? m_sheetNumber : m_pageNumber;
    if (count < 2)
        return;
    DcStateSaver saver(dc, BkMode::Transparent);
    // The cell's foot, not the baseline, 0.5 mm above the frame's bottom rule: a baseline
    // there set the descenders on the rule.
    dc.SetTextAlign(TextAlign::Right | TextAlign::Bottom);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    dc.SelectFont(m_fonts.Times310);
    const std::string text = MakeTranslatedText(6134, "Seite") + " " + std::to_string(number) + " "
        + MakeTranslatedText(6135, "von") + " " + std::to_string(count);
    dc.TextOut(m_layout.PageNumberOrigin.x, m_layout.PageNumberOrigin.y, text);
    saver.Restore();
}

void CDruckSeite::DrawTitle(DeviceContext& dc, const std::string& title)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    const Rect& box = m_layout.TitleRect;
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.SelectFont(m_fonts.Arial350);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    const int xm = (box.left + box.right) / 2;
    dc.TextOut(xm, box.top - 30, title);

    // Centred lines never reach past the page's right edge: a line too wide for the title box
    // goes down to smaller fonts, and one still too wide is split into two lines at a blank.
    const int maxWidth = 2 * (m_pageRect.right - 100 - xm);
    const Font smallest = ReportFonts::Make("Courier New", 220, 600, 1);
    auto fits = [&](const std::string& text, const Font& font) {
        dc.SelectFont(font);
        return dc.GetTextExtent(text).cx <= maxWidth;
    };
    // One line at y in the first font it fits; the smallest font when none does.
    auto line = [&](int y, const std::string& text, std::initializer_list<Font> fonts) {
        for (const Font& font : fonts) {
            if (fits(text, font))
                break;
        }
        if (!fits(text, dc.GetFont()))
            dc.SelectFont(smallest);
        dc.TextOut(xm, y, text);
    };
    // A text too wide for one line goes on in further lines under it, the rule below them.
    int lowest = box.bottom + 500;
    auto lines = [&](const std::string& text) {
        const std::vector<std::string> parts = WrapToChars(text, CharsForWidth(maxWidth, 280, true));
        if (parts.size() < 2)
            return false;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            lowest = box.bottom + 500 - 280 * static_cast<int>(k);
            line(lowest, parts[k], {m_fonts.Courier280Semibold});
        }
        return true;
    };
    int ruleY = box.bottom;
    // A built-in definition's name prints in the page's language.
    const std::string designation =
        ShownBuiltInMaterialText(m_record->GetFieldPart(Fld::MaterialTexts, Marks::Designation), true);
    if (m_record->IsGleisschotterTest()) {
        const Font& font = Utf8Text::CountChars(designation) > 50 ? m_fonts.Courier280Semibold : m_fonts.Courier330;
        if (designation.find("*1*") != std::string::npos) {
            const std::string first = Before(designation, "*1*");
            const std::string second = Before(designation.substr(designation.find("*1*") + 3), "*1*");
            line(box.bottom + 500, first, {m_fonts.Courier330, m_fonts.Courier280Semibold});
            line(box.bottom + 220, second, {m_fonts.Courier330, m_fonts.Courier280Semibold});
            ruleY = box.bottom - 200;
        } else {
            std::string text = Before(designation, "*2*");
            text = Before(text, "*3*");
            if (fits(text, font) || fits(text, m_fonts.Courier280Semibold) || !lines(text))
                line(box.bottom + 500, text, {font, m_fonts.Courier280Semibold});
            else
                ruleY = std::min(box.bottom, lowest - 420);
        }
    } else {
        const std::string text =
            m_record->GetBlankText(3, m_record->GetFieldPart(Fld::Basic, Basic::Unused3)) + " " + designation;
        if (fits(text, m_fonts.Courier450) || fits(text, m_fonts.Courier330) || fits(text, m_fonts.Courier280Semibold)
            || !lines(text))
            line(box.bottom + 500, text, {m_fonts.Courier450, m_fonts.Courier330, m_fonts.Courier280Semibold});
        else
            ruleY = std::min(box.bottom, lowest - 420);
    }
    m_titleBottom = std::min(box.bottom, ruleY);
    dc.MoveTo(box.right, ruleY);
    dc.LineTo(box.left, ruleY);
    dc.LineTo(box.left, box.top);
    saver.Restore();
}

int CDruckSeite::DrawHeaderBlock(DeviceContext& dc)
{
    std::vector<std::string> items;
    std::vector<std::string> lines;
    const int height = PrintHeaderBlock(items, lines);
    const int x = m_layout.HeaderRect.left;
    int y = m_layout.HeaderRect.top;
    if (m_record->GetFieldPart(Fld::MaterialTexts, Marks::NoHeader) == "1")
        return y + height;

    DcStateSaver state(dc, BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    const std::string regulationLabel = MakeTranslatedText(6111, "Vorschrift:");
    // A line still too wide for its room on paper takes a smaller font; none is cut.
    auto drawValue = [&](int lineY, const std::string& text, const Font& font, const Font& smaller, int room) {
        dc.SelectFont(font);
        if (dc.GetTextExtent(text).cx > room)
            dc.SelectFont(smaller);
        dc.TextOut(x + 2000, lineY, text);
    };
    for (std::size_t i = 0; i < items.size(); i += 2) {
        const std::string& label = items[i];
        if (label == "SPACE") {
            y -= 120;
            continue;
        }
        dc.SelectFont(m_fonts.Times310);
        dc.TextOut(x, y, label);
        const int room = HeaderValueWidth(y);
        if (label == regulationLabel) {
            for (const std::string& line : lines) {
                drawValue(y, line, m_fonts.Courier330, m_fonts.Courier280Semibold, room);
                y -= 330;
            }
            continue;
        }
        const std::string value = i + 1 < items.size() ? items[i + 1] : std::string();
        for (const std::string& line : HeaderValueLines(value, y)) {
            drawValue(y, line, m_fonts.Times310, m_fonts.Times250, room);
            y -= 330;
        }
    }
    return y;
}

void CDruckSeite::DrawPageFrame(DeviceContext& dc, const Rect& page)
{
    const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 10, MakeColorref(0, 0, 0)});
    dc.MoveTo(page.left, page.top);
    dc.LineTo(page.right, page.top);
    dc.LineTo(page.right, page.bottom);
    dc.LineTo(page.left, page.bottom);
    dc.LineTo(page.left, page.top);
    dc.SelectPen(previous);
    // The banner keeps its distance above page 1's bottom zone when a long remark raises it:
    // the zone's top rule would otherwise run through the banner's words.
    const int zoneTop = page.bottom + 2300;
    const int raise = m_record->IsGleisschotter() ? 0 : std::max(0, m_layout.BottomZoneRect.top - zoneTop);
    DrawFooterBanner(dc, page.right, page.bottom + 2850 + raise, 0);
}

void CDruckSeite::DrawNoteText(DeviceContext& dc, int x, int y, const std::string& text)
{
    DcStateSaver state(dc, BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x, y, text);
}
