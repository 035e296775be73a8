#pragma once

// A ruled table described as text: groups in braces, read until the first empty group. A rule
// group "c1 r1 c2 r2 w" is a line between two grid points (w unused); a cell group
// "c1 r1 c2 r2|format|text" is a text in the grid rectangle between its corners. Format
// tokens: "a_L" left, "a_R" right (else centred), "s_3" title style, "f_mono" value style;
// others change nothing. A text "#KEY" shows the value stored under KEY.

#include <string>
#include <vector>

struct TableLayout
{
    struct Rule
    {
        int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    };
    enum class Align { Left, Centre, Right };
    enum class Style { Text, Title, Value };
    struct Cell
    {
        int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        Align align = Align::Centre;
        Style style = Style::Text;
        std::string text;
    };

    std::vector<Rule> rules;
    std::vector<Cell> cells;

    // Adds the groups of the text; numbers are read as integers ("02" is 2).
    void Parse(const std::string& text);
};
