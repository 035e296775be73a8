/*
 * Converts between the stored VA_BRUCH item and five limit rows plus a multi-line text of
 * fractions. Parse and Format must agree on the field order, which is not the row order. The
 * fractions also have a shown and a stored form, converted line by line between the window's size
 * notation and the stored one.
 */
#include "pordex/BruchItem.h"

#include "common/SizeText.h"
#include "common/StringTool.h"
#include "common/platform/Cp1252Marks.h"
#include "pordex/DefinitionValues.h"
#include "pordex/ValueRelationItem.h"

#include <vector>

namespace {

const char* const kLineMark = Cp1252Marks::InvertedQuestion;
// Field of each row: the last row sits in field 2, directly after the first. Field 4 holds the
// fractions and field 3 is written empty, so Format has to keep the same places.
const int kFields[5] = {1, 5, 6, 7, 2};

// The text with each of its lines (ended by "\r\n" or "\n") changed by f.
template <typename F>
std::string EachLine(const std::string& text, F f)
{
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The "\r" is taken off so that f sees the bare line, and the line end is put back in the
        // form it had.
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr)
            line.pop_back();
        out += f(line);
        if (end == std::string::npos)
            return out;
        out += cr ? "\r\n" : "\n";
        start = end + 1;
    }
}

// A range is written as "lower-value", such as "0-5"; other relations as the value, "_" and the
// relation's code.
std::string LimitText(const BruchItem::Limit& limit)
{
    if (limit.relation == "-")
        return SafeFreeText(limit.lower) + "-" + SafeFreeText(limit.value);
    return SafeFreeText(limit.value) + "_" + RelationCode(limit.relation);
}

} // namespace

const char* BruchItem::DefaultFractions()
{
    return DefaultCrushedFractions();
}

std::string BruchItem::ShownFractions(const std::string& stored)
{
    return EachLine(stored, [](const std::string& line) { return StoredSizeText(line); });
}

// A line that equals the shown form of a default size goes back to that default; other lines are
// kept as typed.
std::string BruchItem::StoredFractions(const std::string& shown)
{
    static const std::vector<std::string> defaults = CStringTool::Split(DefaultCrushedFractions(), "\r\n");
    return EachLine(shown, [](const std::string& line) {
        for (const std::string& size : defaults) {
            if (line == SizeText(size))
                return size;
        }
        return line;
    });
}

int BruchItem::FieldOfRow(int row)
{
    return kFields[row];
}

BruchItem BruchItem::Parse(const std::string& item)
{
    BruchItem b;
    b.fractions = DefaultFractions();
    for (auto& row : b.rows)
        row.relation = "-";
    // An empty item gives the default fractions and ranges, with only an upper 100 in the first
    // row and a lower 0 in the last.
    if (item.empty()) {
        b.rows[0].value = "100";
        b.rows[4].lower = "0";
        return b;
    }
    for (int r = 0; r < 5; ++r) {
        const std::string field = CStringTool::GetField(item, '|', kFields[r]);
        Limit& limit = b.rows[static_cast<std::size_t>(r)];
        const std::size_t dash = field.find('-');
        // A dash decides for a range: "10-20" gives lower "10" and value "20". Otherwise the value
        // ends at "_", and the relation token starts with it; without "_" the token is empty.
        if (dash == std::string::npos) {
            limit.value = field.substr(0, field.find('_'));
            limit.relation =
                RelationOfToken(field.substr(field.find('_') == std::string::npos ? field.size() : field.find('_')));
        } else {
            limit.lower = field.substr(0, dash);
            limit.value = field.substr(dash + 1);
            limit.relation = "-";
        }
    }
    std::string fractions = CStringTool::GetField(item, '|', 4);
    if (!fractions.empty()) {
        // Both spellings of a line break are read, while Format writes only the mark.
        CStringTool::FindReplace(fractions, "{{CRLF}}", "\r\n", true);
        CStringTool::FindReplace(fractions, kLineMark, "\r\n", true);
        b.fractions = fractions;
    }
    return b;
}

std::string BruchItem::Format() const
{
    // SafeFreeText runs before the line marks go in, so it does not see them. "\r\n" and a lone
    // "\n" each become one mark.
    std::string fractions = SafeFreeText(this->fractions);
    CStringTool::FindReplace(fractions, "\r\n", kLineMark, true);
    CStringTool::FindReplace(fractions, "\n", kLineMark, true);
    CStringTool::FindReplace(fractions, "\r", "", true);
    return "VA_BRUCH|" + LimitText(rows[0]) + "|" + LimitText(rows[4]) + "||" + fractions + "|" + LimitText(rows[1])
        + "|" + LimitText(rows[2]) + "|" + LimitText(rows[3]);
}
