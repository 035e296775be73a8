/*
 * Reads the small markup in front of listing cells and builds the cells of a tab-separated export.
 * ParseCellFormat peels off a leading "#" code and reports span and alignment, StripMarkers takes
 * requirement marks out of a value, and the two Append functions add a cell and its tabs to a
 * growing text. They share no state, so the caller decides how to combine them.
 */
#include "brenlo/CellFormat.h"

#include <cctype>
#include <cstring>

namespace cell_format {

namespace {

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::string ParseCellFormat(const std::string& text, int& span, Align& align)
{
    span = 1;
    align = Align::Left;
    if (text.empty() || text[0] != '#')
        return text;
    // A span needs two digits: "#03Wert" gives span 3 and "Wert", while "#3" falls through to the
    // end and only loses its "#".
    if (text.size() >= 3 && IsDigit(text[1]) && IsDigit(text[2])) {
        span = (text[1] - '0') * 10 + (text[2] - '0');
        // "#00" would otherwise span no column at all.
        if (span < 1)
            span = 1;
        align = Align::Centre;
        return text.substr(3);
    }
    if (text.size() >= 2 && (text[1] == 'C' || text[1] == 'R' || text[1] == 'L')) {
        align = text[1] == 'C' ? Align::Centre : text[1] == 'R' ? Align::Right : Align::Left;
        return text.substr(2);
    }
    return text.substr(1);
}

std::string StripMarkers(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 1 < text.size() && (text[i + 1] == '*' || text[i + 1] == '#')) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

void AppendExportCell(std::string& out, const std::string& text, int tabs)
{
    if (!text.empty() && IsDigit(text[0])) {
        int points = 0;
        bool plain = true;
        for (char c : text) {
            if (c == '.')
                ++points;
            else if (!IsDigit(c))
                plain = false;
        }
        // "12.5" becomes "12,5"; "1.2.3" and "12 mm" keep their characters and get a blank in
        // front.
        if (plain && points <= 1) {
            for (char c : text)
                out += c == '.' ? ',' : c;
        } else {
            out += ' ';
            out += text;
        }
    } else if (!text.empty() && std::strchr("><=,.", text[0]) != nullptr) {
        out += ' ';
        out += text;
    } else {
        out += text;
    }
    out.append(static_cast<std::size_t>(tabs > 0 ? tabs : 0), '\t');
}

void AppendExportText(std::string& out, const std::string& text, int span)
{
    if (!text.empty() && std::strchr("0123456789><=,.", text[0]) != nullptr)
        out += ' ';
    out += text;
    out.append(static_cast<std::size_t>(span > 0 ? span : 0), '\t');
}

} // namespace cell_format
