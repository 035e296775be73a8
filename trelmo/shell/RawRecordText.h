#pragma once

#include <string>

class CVersuch;

// The raw record editor's text: the record's 33 fields, each followed by CR LF.
class RawRecordText
{
public:
    static std::string Join(const CVersuch& record);
    // Takes the edited text back: CRs removed, one field per line. False, and the record
    // unchanged, unless the text holds exactly 33 lines (a trailing line break ends the last):
    // a line deleted or added by mistake would shift every following field.
    static bool Apply(const std::string& text, CVersuch& record);
};
