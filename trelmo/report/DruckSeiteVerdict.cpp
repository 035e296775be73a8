// The closing sentence of a railway-ballast section.
#include "trelmo/report/DruckSeite.h"

#include "common/platform/DeviceContext.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/ReportDrawing.h"

void CDruckSeite::DrawVerdictLine(DeviceContext& dc, int x, int y, const std::string& text, int maxRight)
{
    if (text.empty())
        return;
    // The sentence is drawn the same wherever it stands: its own font, alignment and colour,
    // whatever the section before it left selected, and the state put back afterwards.
    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SelectPen(Pen{PenStyle::Solid, 0, MakeColorref(0, 0, 0)});
    dc.SelectBrush(StockBlackBrush());
    dc.Polygon({{x, y}, {x, y - 240}, {x + 240, y - 120}, {x, y}});
    dc.SetTextColor(MakeColorref(0, 0, 0));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times310);

    const std::string separator = MakeTranslatedText(6317, " nicht ");
    const std::size_t at = text.find(separator);
    if (at == std::string::npos || at == 0) {
        const std::size_t blank = text.rfind(' ');
        if (maxRight > 0 && blank != std::string::npos && blank > 0 && x + 400 + dc.GetTextExtent(text).cx > maxRight) {
            // Beside a table the sentence would run off the page: its last word goes below.
            dc.TextOut(x + 400, y + 50, text.substr(0, blank));
            dc.TextOut(x + 400, y + 50 - 330, text.substr(blank + 1));
            return;
        }
        dc.TextOut(x + 400, y + 50, text);
        return;
    }
    const std::string rest = text.substr(at + separator.size());
    const std::string after = rest.substr(0, rest.find(separator));
    // The word "nicht" stands out in bold.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top | TextAlign::UpdateCP);
    dc.MoveTo(x + 400, y + 50);
    dc.TextOut(0, 0, text.substr(0, at));
    dc.SelectFont(m_fonts.Times310Bold);
    dc.TextOut(0, 0, "   " + MakeTranslatedText(6341, "nicht   "));
    dc.SelectFont(m_fonts.Times310);
    if (maxRight > 0 && dc.GetCurrentPosition().x + dc.GetTextExtent(after).cx > maxRight)
        dc.MoveTo(x + 400, y + 50 - 330);
    dc.TextOut(0, 0, after);
}
