#pragma once

#include <string>

// The small markup of listing cells and heads, and the cell rules of the exported text.
namespace cell_format {

enum class Align { Left, Centre, Right };

// "#dd" spans dd columns, centred; "#C", "#R", "#L" align; "#" before anything else is
// dropped. Returns the text without its markup.
std::string ParseCellFormat(const std::string& text, int& span, Align& align);

// The value without its requirement marks: "_*" (fails a requirement) and "_#" (orange).
std::string StripMarkers(const std::string& text);

// A value cell: a plain decimal number gets a decimal comma; a text a spreadsheet could
// read as a number or formula gets a leading blank; then tabs TABs.
void AppendExportCell(std::string& out, const std::string& text, int tabs);
// A text cell: a leading blank before a text that begins like a number or formula.
void AppendExportText(std::string& out, const std::string& text, int span);

} // namespace cell_format
