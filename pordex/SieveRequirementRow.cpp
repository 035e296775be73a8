/*
 * Converts one grading requirement between its stored text and its fields, and builds the texts
 * shown for it in the editor's list. Parse and Format rely on the same field order, so a field
 * moved in one must move in the other. Format cleans only the name; the other texts are joined as
 * they stand, so a "|" in one of them would shift every field after it.
 */
#include "pordex/SieveRequirementRow.h"

#include "common/Numbers.h"
#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "pordex/DefinitionValues.h"

#include <iterator>

namespace {

struct LineWord
{
    int id;
    const char* german;
};
// The position in this table is the line number, so entries must keep their order.
const LineWord kLineWords[] = {{9020, "Standard"}, {9021, "Linie 1"}, {9022, "Linie 2"}, {9023, "Linie 3"},
                               {9024, "Linie 4"},  {9025, "Linie 5"}, {9026, "Linie 6"}};

} // namespace

std::string SieveRequirementRow::LineLabel(int line)
{
    if (line < 0 || line >= static_cast<int>(std::size(kLineWords)))
        return std::string();
    return TranslatedText(kLineWords[line].id, kLineWords[line].german);
}

SieveRequirementRow SieveRequirementRow::Parse(const std::string& text)
{
    SieveRequirementRow row;
    row.sieve1 = CStringTool::GetField(text, '|', 0);
    row.limit = CStringTool::GetField(text, '|', 1);
    row.name = CStringTool::GetField(text, '|', 2);
    row.draw = CStringTool::GetField(text, '|', 3) == "1";
    row.residue = CStringTool::GetField(text, '|', 4) == "1";
    const std::string evaluate = CStringTool::GetField(text, '|', 5);
    // Only a non-empty field other than "1" switches evaluation off, whereas draw and residue need
    // an explicit "1" to be on.
    row.evaluate = evaluate == "1" || evaluate.empty();
    row.category = CStringTool::GetField(text, '|', 6);
    row.sieve2 = CStringTool::GetField(text, '|', 7);
    row.line = qnum::ToInt(CStringTool::GetField(text, '|', 8));
    if (row.line < 0)
        row.line = 0;
    return row;
}

std::string SieveRequirementRow::Format() const
{
    return sieve1 + "|" + limit + "|" + CleanRequirementName(name) + "|" + (draw ? "1" : "0") + "|"
        + (residue ? "1" : "0") + "|" + (evaluate ? "1" : "0") + "|" + category + "|" + sieve2 + "|"
        + std::to_string(line < 0 ? 0 : line);
}

std::string SieveRequirementRow::SievesText() const
{
    // With sieve1 "8.0" and no sieve2 this gives "8.0 - ", which the loop below cuts back to
    // "8.0"; "4.0 - 8.0" ends in a digit and stays whole.
    std::string text = sieve1 + " - " + sieve2;
    // Without a second sieve the dash and the blanks go.
    while (!text.empty() && (text.back() == ' ' || text.back() == '-'))
        text.pop_back();
    return text;
}

std::string SieveRequirementRow::LimitText() const
{
    return FormatRequirementValue(limit, 1) + (residue ? "  *)" : "");
}

std::string SieveRequirementRow::LineText(const std::string& lineNames) const
{
    // The line number is also the field index in lineNames, so field 0 holds the standard line's
    // name.
    const std::string name = CStringTool::GetField(lineNames, '|', line);
    if (line == 0)
        return name;
    return LineLabel(line) + " " + name;
}

std::string CleanRequirementName(const std::string& name)
{
    std::string out;
    for (char c : CStringTool::Trimmed(name, " \t\r\n")) {
        if (c != '|')
            out += c;
    }
    // Besides the bar, what would cut the row list or a record group.
    std::string safe = SafeFreeText(out);
    return safe;
}
