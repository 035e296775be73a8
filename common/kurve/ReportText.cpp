/*
 * Draws short report texts in which three-character tags raise or lower the piece that follows.
 * DrawMarkupText reads the tags while it draws, with y growing upwards. DrawStyledText first has
 * SplitStyleMarkup turn them into '@' pieces with one style letter each, then draws with y growing
 * downwards.
 */
#include "common/kurve/ReportText.h"

#include "common/CompactDate.h"
#include "common/StringTool.h"
#include "common/platform/DeviceContext.h"

void DrawMarkupText(DeviceContext& dc, int x, int y, int shift, const std::string& text)
{
    int line = y;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t tag = text.find('<', pos);
        const std::string piece = text.substr(pos, tag == std::string::npos ? std::string::npos : tag - pos);
        if (!piece.empty())
            dc.TextOut(x, line, piece);
        if (tag == std::string::npos)
            return;
        // With "m<h>2" the "m" is drawn at x, then x moves on by its width and "2" follows at y +
        // shift.
        x += dc.GetTextExtent(piece).cx;
        if (tag + 3 >= text.size())
            return;
        switch (text[tag + 1]) {
        case 'h':
            line = y + shift;
            break;
        case 'n':
            line = y;
            break;
        case 't':
            line = y - shift;
            break;
        default:
            break;
        }
        pos = tag + 3;
    }
}

std::string SplitStyleMarkup(std::string& text)
{
    // The letters are gathered before the replacing below wipes them out: "m<h>2" gives the styles
    // "nh" and the text "m@2".
    std::string styles = "n";
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const char letter = text[i + 1];
        if (text[i] == '<' && (letter == 'n' || letter == 't' || letter == 'h') && text[i + 2] == '>')
            styles += letter;
    }
    for (const char* tag : {"<t>", "<n>", "<h>"})
        CStringTool::FindReplace(text, tag, "@", true);
    CStringTool::FindReplace(text, "<k>", ",", true);
    return styles;
}

void DrawStyledText(DeviceContext& dc, const std::string& text, const Rect& rect)
{
    std::string pieces = text;
    const std::string styles = SplitStyleMarkup(pieces);
    dc.SetTextAlign(TextAlign::UpdateCP);
    dc.MoveTo(rect.left + 10, rect.top);
    const int count = CStringTool::GetFieldCount(pieces, '@');
    for (int i = 0; i < count; ++i) {
        const char style = i < static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(i)] : 'n';
        // x is where the last piece ended, so only the height changes. In this alignment TextOut
        // ignores its own coordinates.
        const int x = dc.GetCurrentPosition().x;
        dc.MoveTo(x, style == 't' ? rect.top + 5 : style == 'h' ? rect.top - 5 : rect.top);
        dc.TextOut(0, 0, CStringTool::GetField(pieces, '@', i));
    }
}

std::string FormatCompactDateTime(const std::string& stamp)
{
    return FormatCompactDate(stamp, CompactDateForm::German);
}
