// The items around the sections: version text, page number, title, header block, page frame.
#include "trelmo/report/DruckSeite.h"

#include "common/StringTool.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/Utf8Text.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/ReportDrawing.h"

namespace {

// Keeps what the small text items change: font, text and background colours, background
// mode (set transparent) and alignment.
class TextItemState
{
public:
    explicit TextItemState(DeviceContext& dc)
        : m_dc(dc), m_font(dc.GetFont()), m_text(dc.GetTextColor()), m_bk(dc.GetBkColor()),
          m_mode(dc.SetBkMode(BkMode::Transparent)), m_align(dc.GetTextAlign())
    {
    }
    ~TextItemState()
    {
        m_dc.SelectFont(m_font);
        m_dc.SetTextColor(m_text);
        m_dc.SetBkColor(m_bk);
        m_dc.SetBkMode(m_mode);
        m_dc.SetTextAlign(m_align);
    }
    TextItemState(const TextItemState&) = delete;
    TextItemState& operator=(const TextItemState&) = delete;

private:
    DeviceContext& m_dc;
    Font m_font;
    COLORREF m_text;
    COLORREF m_bk;
    BkMode m_mode;
    unsigned m_align;
};

std::string Before(const std::string& text, const std::string& mark)
{
    return text.substr(0, text.find(mark));
}

} // namespace

void CDruckSeite::DrawVersionText(DeviceContext& dc)
{
    TextItemState state(dc);
    dc.SelectFont(ReportFonts::Make("Courier New", 200, 400, 2701));
    dc.SetTextAlign(TextAlign::Bottom | TextAlign::Left);
    dc.TextOut(m_pageRect.left, m_pageRect.bottom, kVersionText);
}

void CDruckSeite::DrawPageNumber(DeviceContext& dc)
{
    const int count = m_record->CountReportPages();
    if (count < 2)
        return;
    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Baseline);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    dc.SelectFont(m_fonts.Times310);
    const std::string text = MakeTranslatedText(6134, "Seite") + " " + std::to_string(m_pageNumber) + " "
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
    // goes down to a smaller font, and what is still too wide is cut.
    const int maxWidth = 2 * (m_pageRect.right - 100 - xm);
    auto fitted = [&](const std::string& text, const Font& smaller) {
        if (dc.GetTextExtent(text).cx > maxWidth)
            dc.SelectFont(smaller);
        return FitTextToWidth(dc, text, maxWidth);
    };
    int ruleY = box.bottom;
    const std::string designation = m_record->GetFieldPart(Fld::MaterialTexts, Marks::Designation);
    if (m_record->IsGleisschotterTest()) {
        dc.SelectFont(Utf8Text::CountChars(designation) > 50 ? m_fonts.Courier280Semibold : m_fonts.Courier330);
        if (designation.find("*1*") != std::string::npos) {
            dc.SelectFont(m_fonts.Courier330);
            const std::string first = Before(designation, "*1*");
            const std::string second = Before(designation.substr(designation.find("*1*") + 3), "*1*");
            dc.TextOut(xm, box.bottom + 500, fitted(first, m_fonts.Courier280Semibold));
            dc.TextOut(xm, box.bottom + 220, fitted(second, m_fonts.Courier280Semibold));
            ruleY = box.bottom - 200;
        } else {
            std::string line = Before(designation, "*2*");
            line = Before(line, "*3*");
            dc.TextOut(xm, box.bottom + 500, fitted(line, m_fonts.Courier280Semibold));
        }
    } else {
        dc.SelectFont(m_fonts.Courier450);
        const std::string line =
            m_record->GetBlankText(3, m_record->GetFieldPart(Fld::Basic, Basic::Unused3)) + " " + designation;
        dc.TextOut(xm, box.bottom + 500, fitted(line, m_fonts.Courier330));
    }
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

    TextItemState state(dc);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    const std::string regulationLabel = MakeTranslatedText(6111, "Vorschrift:");
    // Values end before the logo box where a row stands beside it, else before the page edge.
    auto valueWidth = [this, x](int rowY) {
        const int right = rowY - 330 < m_layout.TitleRect.bottom ? m_pageRect.right : m_layout.LogoRect.left;
        return right - 100 - (x + 2000);
    };
    for (std::size_t i = 0; i < items.size(); i += 2) {
        const std::string& label = items[i];
        if (label == "SPACE") {
            y -= 120;
            continue;
        }
        dc.SelectFont(m_fonts.Times310);
        dc.TextOut(x, y, label);
        if (label == regulationLabel) {
            dc.SelectFont(m_fonts.Courier330);
            for (const std::string& line : lines) {
                dc.TextOut(x + 2000, y, FitTextToWidth(dc, line, valueWidth(y)));
                y -= 330;
            }
            continue;
        }
        const std::string value = i + 1 < items.size() ? items[i + 1] : std::string();
        dc.TextOut(x + 2000, y, FitTextToWidth(dc, value, valueWidth(y)));
        y -= 330;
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
    DrawFooterBanner(dc, page.right, page.bottom + 2850, 0);
}

void CDruckSeite::DrawNoteText(DeviceContext& dc, int x, int y, const std::string& text)
{
    TextItemState state(dc);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x, y, text);
}
