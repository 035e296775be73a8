#include "common/kurve/ReportText.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/platform/DeviceContext.h"

namespace {

// Characters from index on, at most count; "" beyond the end.
std::string Mid(const std::string& text, std::size_t index, std::size_t count)
{
    if (index >= text.size())
        return std::string();
    return text.substr(index, count);
}

}  // namespace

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
        x += dc.GetTextExtent(piece).cx;
        if (tag + 3 >= text.size())
            return;
        switch (text[tag + 1]) {
        case 'h': line = y + shift; break;
        case 'n': line = y; break;
        case 't': line = y - shift; break;
        default: break;
        }
        pos = tag + 3;
    }
}

std::string SplitStyleMarkup(std::string& text)
{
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
        const int x = dc.GetCurrentPosition().x;
        dc.MoveTo(x, style == 't' ? rect.top + 5 : style == 'h' ? rect.top - 5 : rect.top);
        dc.TextOut(0, 0, CStringTool::GetField(pieces, '@', i));
    }
}

std::string FormatCompactDateTime(const std::string& stamp)
{
    if (stamp.size() < 8)
        return stamp;
    std::string out = Mid(stamp, 6, 2) + "." + Mid(stamp, 4, 2) + "." + Mid(stamp, 0, 4);
    if (stamp.size() > 8) {
        out += " " + Mid(stamp, 8, 2) + ":" + Mid(stamp, 10, 2);
        const std::string seconds = Mid(stamp, 12, 2);
        if (qnum::ToInt(seconds) > 0)
            out += ":" + seconds;
    }
    return out;
}
