#pragma once

#include <string>

// The display forms of a stored compact date "yyyymmdd" or time stamp "yyyymmddhhmmss".
enum class CompactDateForm {
    // "yyyy-mm-dd" for exactly eight characters; any other text unchanged.
    IsoDateOnly,
    // "yyyy-mm-dd", with " hh:mm:ss" from fourteen characters on (characters after the
    // fourteenth dropped); fewer than eight characters unchanged.
    Iso,
    // "dd.mm.yyyy", with " hh:mm" when longer than eight characters and ":ss" only when the
    // seconds read as a number above 0; fewer than eight characters unchanged.
    German,
};

std::string FormatCompactDate(const std::string& stamp, CompactDateForm form);
