#include "trelmo/report/ReportDrawing.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/ReportText.h"
#include "common/platform/DeviceContext.h"
#include "common/platform/Utf8Text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The byte index after the character that starts at pos.
std::size_t NextCharEnd(const std::string& text, std::size_t pos)
{
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        ++pos;
    return pos;
}

} // namespace

void TextOutCentredFitted(DeviceContext& dc, int x1, int x2, int y, const std::string& text)
{
    // Half a millimetre stays free beside each rule.
    TextOutFitted(dc, (x1 + x2) / 2, y, text, std::abs(x2 - x1) - 100);
}

void TextOutFitted(DeviceContext& dc, int x, int y, const std::string& text, int room)
{
    const Font previous = dc.SelectFont(FontToFit(dc, text, room));
    dc.TextOut(x, y, text);
    dc.SelectFont(previous);
}

void DrawTaggedText(DeviceContext& dc, int x, int y, const std::string& text)
{
    std::string pieces = text;
    const std::string styles = SplitStyleMarkup(pieces);
    CStringTool::FindReplace(pieces, ",", "", true);
    const unsigned previousAlign = dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const int count = CStringTool::GetFieldCount(pieces, '@');
    for (int i = 0; i < count; ++i) {
        const std::string piece = CStringTool::GetField(pieces, '@', i);
        const char style = i < static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(i)] : 'n';
        const int line = style == 't' ? y - 100 : style == 'h' ? y + 100 : y;
        if (!piece.empty())
            dc.TextOut(x, line, piece);
        x += dc.GetTextExtent(piece).cx;
    }
    dc.SetTextAlign(previousAlign);
}

std::string MakeTranslatedText(int id, const std::string& german)
{
    // Reports pass the printing flag, so that "print reports in German" takes effect.
    return TranslatedText(id, german, true);
}

std::string FitTextToWidth(const DeviceContext& dc, const std::string& text, int maxWidth)
{
    if (dc.GetTextExtent(text).cx <= maxWidth)
        return text;
    // Widths grow with every character: search the character boundaries.
    std::vector<std::size_t> ends;
    for (std::size_t end = NextCharEnd(text, 0); end < text.size(); end = NextCharEnd(text, end))
        ends.push_back(end);
    std::size_t lo = 0; // count of boundaries known to fit
    std::size_t hi = ends.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (dc.GetTextExtent(text.substr(0, ends[mid - 1])).cx <= maxWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo == 0 ? std::string() : text.substr(0, ends[lo - 1]);
}

void TextOutTop(DeviceContext& dc, int x, int y, const std::string& text, unsigned align)
{
    dc.SetTextAlign(align | TextAlign::Top);
    dc.TextOut(x, y, text);
}

void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

namespace {

// Lines broken at blanks, each one that fits(line); a word that does not fit a line alone is
// broken into pieces, firstPiece(word) giving the longest start of it that fits (a character
// at least).
template <class Fits, class FirstPiece>
std::vector<std::string> WrapWords(const std::string& text, Fits fits, FirstPiece firstPiece)
{
    if (fits(text))
        return {text};
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t blank = text.find(' ', pos);
        std::string word = text.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
        pos = blank == std::string::npos ? text.size() : blank + 1;
        if (word.empty())
            continue;
        if (!line.empty() && fits(line + " " + word)) {
            line += " " + word;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        while (!word.empty() && !fits(word)) {
            const std::string piece = firstPiece(word);
            lines.push_back(piece);
            word.erase(0, piece.size());
        }
        line = word;
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> WrapToChars(const std::string& text, int maxChars)
{
    maxChars = std::max(1, maxChars);
    const auto fits = [maxChars](const std::string& s) {
        return static_cast<int>(Utf8Text::CountChars(s)) <= maxChars;
    };
    // A word longer than a line is broken at character boundaries.
    const auto firstPiece = [maxChars](const std::string& word) {
        std::size_t end = 0;
        for (int c = 0; c < maxChars; ++c)
            end = NextCharEnd(word, end);
        return word.substr(0, end);
    };
    return WrapWords(text, fits, firstPiece);
}

std::vector<std::string> WrapToWidth(const DeviceContext& dc, const std::string& text, int width)
{
    const auto fits = [&dc, width](const std::string& line) { return dc.GetTextExtent(line).cx <= width; };
    // A word wider than a line is broken at character boundaries, one character at least.
    const auto firstPiece = [&dc, width](const std::string& word) {
        std::string piece = FitTextToWidth(dc, word, width);
        return piece.empty() ? word.substr(0, NextCharEnd(word, 0)) : piece;
    };
    return WrapWords(text, fits, firstPiece);
}

int CharsForWidth(int width, int fontHeight, bool courier)
{
    const int advance = std::max(1, courier ? fontHeight * 6 / 10 : fontHeight / 2);
    return std::max(1, width / advance);
}
