/*
 * Turns a record into editable text and back, one line per field; Apply splits and counts all
 * lines before it writes the first field.
 */
#include "trelmo/shell/RawRecordText.h"

#include "trelmo/records/Versuch.h"

#include <vector>

std::string RawRecordText::Join(const CVersuch& record)
{
    std::string text;
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        text += record.GetField(i);
        text += "\r\n";
    }
    return text;
}

bool RawRecordText::Apply(const std::string& text, CVersuch& record)
{
    // Starts with one empty line to append to, so the 33 line breaks from Join give 34 entries,
    // the last of them empty.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    // The line break after the last field ends it; it does not start another.
    if (!text.empty() && text.back() == '\n')
        lines.pop_back();
    if (lines.size() != CVersuch::FieldCount)
        return false;
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        record.SetFieldRaw(i, lines[static_cast<size_t>(i)]);
    record.UpdateListTexts();
    return true;
}
