#pragma once

// The alkali classification table of report page D: its layout texts and the record's
// alkali values.

#include "trelmo/records/AlkaliValues.h"

#include <string>

// The cells and the rules of the table in the table-layout language (TableLayout).
extern const char* const kAlkaliTableCells;
extern const char* const kAlkaliTableRules;

// A fixed cell text of the table in the printed language.
std::string TranslatedAlkaliCell(const std::string& german);

// The record's alkali values as the page reads them.
inline AlkaliValueMap ReadAlkaliValues(const std::string& text)
{
    return ReadAlkaliValues(text, AlkaliReading::Printed);
}
