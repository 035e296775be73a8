#pragma once

// The sheets of a printed PDF file as the poppler tools read them back: every word with its box
// (pdftotext -bbox) and every straight line drawn (pdftocairo -svg), in points from the sheet's
// top-left corner.
#include "tests/support/PdfText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pdf_sheets {

struct Word
{
    double xMin, yMin, xMax, yMax;
    std::string text;
};

struct Rule
{
    double x1, y1, x2, y2;
};

struct Sheet
{
    double width = 0, height = 0;
    std::vector<Word> words;
    std::vector<Rule> rules;
    std::string text; // the words joined by blanks
};

inline double Attribute(const std::string& tag, const char* name)
{
    const std::size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + std::string(name).size() + 2);
}

inline std::string Unescape(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities) {
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += std::string(to).size())
            text.replace(at, std::string(from).size(), to);
    }
    return text;
}

inline std::string Between(const std::string& tag, const std::string& open, char close)
{
    const std::size_t at = tag.find(open);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + open.size();
    return tag.substr(from, tag.find(close, from) - from);
}

// The straight pieces of the stroked paths of one page of cairo's SVG ("M x y L x y ..." with
// a matrix transform); curves are left out, the report draws its rules straight.
inline std::vector<Rule> ReadRules(const std::string& page)
{
    std::vector<Rule> rules;
    for (std::size_t at = page.find("<path "); at != std::string::npos; at = page.find("<path ", at + 1)) {
        const std::string tag = page.substr(at, page.find('>', at) - at);
        if (tag.find("stroke-width") == std::string::npos || tag.find("stroke:none") != std::string::npos)
            continue;
        double m[6] = {1, 0, 0, 1, 0, 0};
        std::string matrix = Between(tag, "transform=\"matrix(", ')');
        std::replace(matrix.begin(), matrix.end(), ',', ' ');
        std::istringstream numbers(matrix);
        for (double& v : m)
            numbers >> v;
        std::istringstream path(Between(tag, "d=\"", '"'));
        double x = 0, y = 0;
        bool drawing = false;
        for (std::string command; path >> command;) {
            if (command == "M" || command == "L") {
                double px = 0, py = 0;
                path >> px >> py;
                const double nx = m[0] * px + m[2] * py + m[4];
                const double ny = m[1] * px + m[3] * py + m[5];
                if (command == "L" && drawing)
                    rules.push_back({x, y, nx, ny});
                x = nx;
                y = ny;
                drawing = true;
            } else if (command == "C") {
                double skip = 0;
                for (int k = 0; k < 6; ++k)
                    path >> skip;
                drawing = false;
            } else {
                drawing = false;
            }
        }
    }
    return rules;
}

inline std::vector<Sheet> ReadSheets(const std::filesystem::path& pdf)
{
    const std::string html = pdf_text::Shell("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    std::vector<Sheet> sheets;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t page = html.find("<page ", pos);
        const std::size_t word = html.find("<word ", pos);
        if (page == std::string::npos && word == std::string::npos)
            break;
        if (page != std::string::npos && (word == std::string::npos || page < word)) {
            const std::string tag = html.substr(page, html.find('>', page) - page);
            sheets.push_back({Attribute(tag, "width"), Attribute(tag, "height"), {}, {}, {}});
            pos = page + 6;
            continue;
        }
        const std::size_t close = html.find('>', word);
        const std::size_t end = html.find("</word>", close);
        const std::string tag = html.substr(word, close - word);
        Word w{Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"), Attribute(tag, "yMax"),
               Unescape(html.substr(close + 1, end - close - 1))};
        if (!sheets.empty()) {
            sheets.back().words.push_back(w);
            sheets.back().text += w.text + " ";
        }
        pos = end;
    }

    const std::string svg = pdf_text::Shell("pdftocairo -svg '" + pdf.string() + "' - 2>/dev/null");
    std::size_t sheet = 0;
    for (std::size_t at = svg.find("<page>"); at != std::string::npos && sheet < sheets.size(); ++sheet) {
        const std::size_t end = svg.find("</page>", at);
        sheets[sheet].rules = ReadRules(svg.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : svg.find("<page>", end);
    }
    return sheets;
}

// Two words print over each other when their boxes share more than a sliver in both directions:
// the boxes are the font's full cell, so lines set closer than their cell height (turned text
// too) touch without covering a glyph.
inline bool Overlap(const Word& a, const Word& b)
{
    const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    const double narrower = std::min(a.xMax - a.xMin, b.xMax - b.xMin);
    const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
    return w > 0.3 * narrower && h > 0.3 * lower;
}

// Two words of one line that nearly touch: closer than a tenth of their height, far less than a
// blank, so that they read as one (two heads running into each other). Words the tools split
// inside one run of text abut with no gap at all.
inline bool RunTogether(const Word& a, const Word& b)
{
    const double height = a.yMax - a.yMin;
    if (std::abs(a.yMin - b.yMin) > 0.5 || std::abs(a.yMax - b.yMax) > 0.5)
        return false;
    // A number set in two pieces to align its decimal point ("22" ".4") is one value.
    const Word& left = a.xMin < b.xMin ? a : b;
    const Word& right = a.xMin < b.xMin ? b : a;
    if (!left.text.empty() && std::isdigit(static_cast<unsigned char>(left.text.back())) && !right.text.empty()
        && (right.text[0] == '.' || right.text[0] == ','))
        return false;
    const double gap = right.xMin - left.xMax;
    return gap > 0.05 && gap < 0.1 * height;
}

// The word that follows a word on its line at no more than a blank's distance, as the next
// word of one text: a text that goes on past a rule (a head or a line longer than its cell) has
// the rule between two such words. Null when none follows so closely.
inline const Word* NextOnLine(const std::vector<Word>& words, const Word& a)
{
    // Words turned a quarter (taller than wide) read upward: their line is not a row of the sheet.
    auto turned = [](const Word& w) { return w.text.size() >= 3 && w.yMax - w.yMin > 1.5 * (w.xMax - w.xMin); };
    const double height = a.yMax - a.yMin;
    const Word* next = nullptr;
    if (turned(a))
        return next;
    for (const Word& b : words) {
        if (&b == &a || turned(b) || std::abs(a.yMin - b.yMin) > 0.5 || std::abs(a.yMax - b.yMax) > 0.5)
            continue;
        const double gap = b.xMin - a.xMax;
        if (gap >= -0.05 && gap < 0.4 * height && (!next || b.xMin < next->xMin))
            next = &b;
    }
    return next;
}

// An upright rule in the gap between a word and the next word of its text, across its line.
inline bool RuleBetween(const Rule& r, const Word& left, const Word& right)
{
    if (std::abs(r.x1 - r.x2) > 0.01)
        return false;
    const double slack = 0.05 * (left.yMax - left.yMin);
    const double middle = (left.yMin + left.yMax) / 2;
    return r.x1 > left.xMax - slack && r.x1 < right.xMin + slack && std::min(r.y1, r.y2) < middle
        && std::max(r.y1, r.y2) > middle;
}

// A rule runs through a word when it passes the middle half of the word's cell across its
// reading direction (the outer quarters hold only ascenders and descenders) for more than a
// sliver, or when it cuts across the word's length inside its ends (beyond a side bearing's
// width, so that a head running a letter past its column's rule counts). A word much taller
// than wide reads turned a quarter.
inline bool Crosses(const Rule& r, const Word& w)
{
    const bool turned = w.text.size() >= 3 && w.yMax - w.yMin > 1.5 * (w.xMax - w.xMin);
    // In the word's own frame: a along its line, c across it.
    auto a = [turned](double x, double y) { return turned ? y : x; };
    auto c = [turned](double x, double y) { return turned ? x : y; };
    const double aMin = a(w.xMin, w.yMin), aMax = a(w.xMax, w.yMax);
    const double cMin = c(w.xMin, w.yMin), cMax = c(w.xMax, w.yMax);
    const double cell = cMax - cMin;
    const double a1 = a(r.x1, r.y1), a2 = a(r.x2, r.y2), c1 = c(r.x1, r.y1), c2 = c(r.x2, r.y2);
    if (std::abs(c1 - c2) < 0.01) { // along the line of text
        const double along = std::min(std::max(a1, a2), aMax) - std::max(std::min(a1, a2), aMin);
        return c1 > cMin + 0.25 * cell && c1 < cMax - 0.25 * cell && along > 0.15 * cell;
    }
    if (std::abs(a1 - a2) < 0.01) { // across it
        const double across = std::min(std::max(c1, c2), cMax) - std::max(std::min(c1, c2), cMin);
        return a1 > aMin + 0.08 * cell && a1 < aMax - 0.08 * cell && across > 0.3 * cell;
    }
    return false;
}

inline std::string Describe(const Word& w)
{
    std::ostringstream out;
    out << "\"" << w.text << "\" (" << w.xMin << ", " << w.yMin << ")-(" << w.xMax << ", " << w.yMax << ")";
    return out.str();
}

inline std::string Describe(const Rule& r)
{
    std::ostringstream out;
    out << "rule (" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
    return out.str();
}

} // namespace pdf_sheets
