#pragma once

#include <map>
#include <string>
#include <string_view>

// The alkali values of field 24: entries of key, ":" and value, each followed by "|", keys in
// sorted order, entries with an empty value left out. The editor and the printed page read
// them by key.
using AlkaliValueMap = std::map<std::string, std::string>;

enum class AlkaliReading {
    // A value is all that follows its entry's first ':'; empty entries and ones without ':'
    // are passed over. The editor reads so, and its stored values come back unchanged.
    Whole,
    // A value ends at the next ':' and reading stops at the first empty entry; an entry
    // without ':' gives its key an empty value. The printed page has always read so.
    Printed,
};

AlkaliValueMap ReadAlkaliValues(std::string_view text, AlkaliReading reading);

// "key:value|" for every non-empty value, in the map's (sorted) order.
std::string WriteAlkaliValues(const AlkaliValueMap& values);
