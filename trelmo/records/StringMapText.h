#pragma once

#include <map>
#include <string>

// The one-line text form of a settings map: entries of key, '°' and value, joined by '€'
// (in the files the cp1252 bytes 0xB0 and 0x80). Entries follow the map's sorted order.
using StringMap = std::map<std::string, std::string>;

// A '°' or '€' inside a key or value would break the form and becomes a blank.
std::string JoinStringMap(const StringMap& map);
// Adds the entries of text to map (an entry already there takes the new value).
void SplitStringMap(const std::string& text, StringMap& map);
