/*
 * Describes the record list's columns, supplies their headers and cell texts, and converts the
 * saved widths and display order to and from text. A column's number is its index in the column
 * table and also its part number in the record's list texts, except for the sieving column, which
 * is worked out from the record's mode. Parse accepts damaged settings by falling back or leaving
 * values out, so its caller must expect fewer widths than columns, or no order.
 */
#include "trelmo/shell/RecordListLayout.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>

const std::array<CRecordListLayout::Column, CRecordListLayout::kColumnCount>& CRecordListLayout::Columns()
{
    // The position in this table is the column number that saved orders, sort keys and CellText
    // use, so moving an entry means changing the constants in the header and the parts of the list
    // texts too.
    static const std::array<Column, kColumnCount> columns = {{
        {5152, "Prüf-Nr.", 83},
        {5153, "Status", 147},
        {5154, "Prüfart", 67},
        {5155, "Materialart", 76},
        {5156, "Material Bezeichnung", 200},
        {6444, "Vorschrift", 96},
        {5158, "Kunde", 77},
        {5159, "Info 1", 77},
        {5160, "Info 2", 74},
        {5161, "Prüfdatum", 66},
        {5162, "Entnahmedatum", 69},
        {5163, "Entnahmestelle", 81},
        {5164, "Werk", 68},
        {5165, "Betreiber", 75},
        {5166, "Angelegt am", 190}, // a date with its time, at the list's larger font
        {5167, "letzter Zugriff", 75},
        {5168, "Siebung", 75},
    }};
    return columns;
}

std::string CRecordListLayout::Header(int column)
{
    if (column < 0 || column >= kColumnCount)
        return std::string();
    const Column& c = Columns()[static_cast<size_t>(column)];
    return TranslatedText(c.textId, c.header);
}

namespace {

// Part n of a "|"-separated text, without copying it.
std::string_view PartOf(std::string_view text, int n)
{
    size_t begin = 0;
    for (; n > 0; --n) {
        const size_t bar = text.find('|', begin);
        if (bar == std::string_view::npos)
            return std::string_view();
        begin = bar + 1;
    }
    // Part 1 of "a|b|c" is "b"; part 3 is missing and gives the same empty view as a part without
    // text.
    const size_t end = text.find('|', begin);
    return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

} // namespace

std::string_view CRecordListLayout::CellText(const CVersuch& record, int column, std::string_view wetText,
                                             std::string_view dryText)
{
    // Tested before the range check, since column 16 is in range and would otherwise be looked up
    // in the list texts.
    if (column == kSievingColumn) {
        switch (record.GetSievingMode()) {
        case 1:
            return wetText;
        case 2:
            return dryText;
        default:
            return std::string_view();
        }
    }
    if (column < 0 || column >= kColumnCount)
        return std::string_view();
    return PartOf(record.GetField(Fld::ListTexts), column);
}

CRecordListLayout::Parsed CRecordListLayout::Parse(const std::string& widths, const std::string& order, bool reset)
{
    Parsed parsed;
    std::string widthText = reset ? std::string() : widths;
    const std::string orderText = reset ? std::string(kDefaultOrder) : order;
    // A text from FormatWidths passes: 17 columns with at least one digit and a ";" each make 34
    // characters or more.
    if (widthText.size() < 34)
        widthText = kDefaultWidths;
    for (int i = 0; i < kColumnCount; ++i) {
        const std::string part = CStringTool::GetField(widthText, ';', i);
        if (part.empty())
            break;
        // A negative width from a damaged file would be meaningless; it hides the column.
        parsed.widths.push_back(std::max(0, qnum::ToInt(part)));
    }
    // Seventeen numbers in range without a repeat must name every column. "0;0;1;..." fails at its
    // second field, and order then stays empty instead of holding half a result.
    if (CStringTool::GetFieldCount(orderText, ';') == kColumnCount) {
        std::array<int, kColumnCount> columns{};
        std::array<bool, kColumnCount> seen{};
        bool valid = true;
        for (int i = 0; i < kColumnCount && valid; ++i) {
            const int c = qnum::ToInt(CStringTool::GetField(orderText, ';', i));
            // Only an order that names every column once can be shown.
            valid = c >= 0 && c < kColumnCount && !seen[static_cast<size_t>(c)];
            if (valid) {
                seen[static_cast<size_t>(c)] = true;
                columns[static_cast<size_t>(i)] = c;
            }
        }
        if (valid)
            parsed.order = columns;
    }
    return parsed;
}

std::string CRecordListLayout::FormatWidths(const std::array<int, kColumnCount>& widths)
{
    std::string text;
    for (int w : widths)
        text += std::to_string(w) + ";";
    return text;
}

std::string CRecordListLayout::FormatOrder(const std::array<int, kColumnCount>& order)
{
    std::string text;
    for (int c : order)
        text += std::to_string(c) + ";";
    // Drops the last ";", so that the text splits into exactly the 17 fields Parse asks for.
    text.pop_back();
    return text;
}
