#pragma once

// The alkali classification table of report page D: its layout texts and the record's
// alkali values.

#include <map>
#include <string>

// The cells and the rules of the table in the table-layout language (TableLayout).
extern const char* const kAlkaliTableCells;
extern const char* const kAlkaliTableRules;

// The alkali values "key:value|key:value|..." (record field 24) by key; a value ends at the
// next ":"; reading stops at the first empty entry.
std::map<std::string, std::string> ReadAlkaliValues(const std::string& text);
