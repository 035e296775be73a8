#pragma once

#include <string>
#include <vector>

// The texts of the requirement list carry a small markup: "<h>" raises the following text
// (superscript), "<t>" lowers it (subscript), "<n>" returns to the line, "|" breaks with three
// blanks, "<k>" is a comma and the operator prefixes "LE_" ... "EQ_" become signs.
class RequirementMarkup
{
public:
    struct Piece
    {
        std::string text;
        int offset = 0; // 2 raised, -2 lowered, 0 on the line
    };
    static std::vector<Piece> Split(const std::string& text);
};
