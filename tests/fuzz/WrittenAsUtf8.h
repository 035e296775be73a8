#pragma once

#include "common/platform/Cp1252.h"

#include <algorithm>
#include <string>
#include <string_view>

// The one case in which a file the programs wrote in cp1252 does not read back as written:
// its bytes are themselves UTF-8 with a multi-byte sequence, of no character that cp1252
// lacks ("Ã¼" written is "ü" read). Such a file cannot be told from one that another program
// saved as UTF-8, so it is read as UTF-8, and the reader tells so. Said here without the
// readers' own check: as UTF-8 the bytes pass through cp1252 and back unchanged.
inline bool WrittenAsUtf8(std::string_view bytes)
{
    const bool high = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    return high && Cp1252::ToUtf8(Cp1252::FromUtf8(bytes)) == bytes;
}

// A text as read back from such a file: its cp1252 bytes taken as UTF-8.
inline std::string ReadAsUtf8(const std::string& written)
{
    return Cp1252::FromUtf8(written);
}
