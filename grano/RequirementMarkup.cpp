/*
 * Cuts a marked-up requirement text into pieces by wrapping its position tags in "~" and splitting
 * there.
 */
#include "grano/RequirementMarkup.h"

#include "common/StringTool.h"

std::vector<RequirementMarkup::Piece> RequirementMarkup::Split(const std::string& source)
{
    std::string text = source;
    // The order counts: "|" brings in new "~" signs, so doubled ones are merged after it.
    static const char* const kReplace[][2] = {
        {"LE_", "<="},    {"GE_", ">="},    {"LT_", "<"},      {"GT_", ">"}, {"EQ_", "="}, {"<t>", "~<t>~"},
        {"<h>", "~<h>~"}, {"<n>", "~<n>~"}, {"|", "   ~<n>~"}, {"~~", "~"},  {"<k>", ","},
    };
    for (const auto& r : kReplace)
        CStringTool::FindReplace(text, r[0], r[1], true);
    std::vector<Piece> pieces;
    // An offset lasts until the next tag: "d<t>10<n> LE_2" gives "d" at 0, "10" at -2 and " <=2"
    // at 0.
    int offset = 0;
    const int count = CStringTool::GetFieldCount(text, '~');
    for (int i = 0; i < count; ++i) {
        const std::string piece = CStringTool::GetField(text, '~', i);
        if (piece == "<n>")
            offset = 0;
        else if (piece == "<h>")
            offset = 2;
        else if (piece == "<t>")
            offset = -2;
        else if (!piece.empty())
            pieces.push_back({piece, offset});
    }
    return pieces;
}
