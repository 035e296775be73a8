#pragma once

#include <string>
#include <string_view>
#include <vector>

// The encoding a data file is read in. The programs write their data files in cp1252; another
// program (an editor, a copy tool) may have saved one again as UTF-8. Such a file is valid
// UTF-8, holds multi-byte sequences, and decodes only to characters that cp1252 holds, as it
// held no others before. Anything else is cp1252: so a file the programs wrote reads back as
// written, except text whose cp1252 bytes are themselves such UTF-8 ("Ã¼"), which cannot be
// told from a file saved so and is read as UTF-8.
class DataFileEncoding
{
public:
    // Looks at more bytes of the file, in pieces that end between characters (at line ends).
    void Look(std::string_view bytes);
    // Takes in what another check found in bytes of the file after these.
    void Join(const DataFileEncoding& later);
    // Whether the bytes looked at are to be read as UTF-8.
    bool Utf8() const { return m_couldBeUtf8 && m_multiByte; }
    // False once a byte sequence was found that rules UTF-8 out: more bytes change nothing.
    bool CouldBeUtf8() const { return m_couldBeUtf8; }

    static bool IsUtf8(std::string_view bytes);
    // The file's lines (as FileIo::SplitLines cuts them) as UTF-8 texts, read as the bytes
    // decide; utf8, when given, tells whether they were read as UTF-8.
    static std::vector<std::string> DecodeLines(std::string_view bytes, bool* utf8 = nullptr);

private:
    bool m_couldBeUtf8 = true;
    bool m_multiByte = false;
};
