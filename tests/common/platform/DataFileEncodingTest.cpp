#include "common/platform/DataFileEncoding.h"

#include "common/platform/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Case
{
    const char* meaning;
    std::string bytes;
    bool utf8;
};

// Bytes of a data file that the programs write in cp1252, and whether they are read as UTF-8.
const Case kCases[] = {
    {"umlauts saved as UTF-8", "Gesteinsk\xC3\xB6rnung f\xC3\xBCr \xC3\x96zt\xC3\xBCrk", true},
    {"euro sign saved as UTF-8", "Preis 3 \xE2\x82\xAC", true},
    {"a dash that cp1252 holds (0x97) saved as UTF-8", "0/2 \xE2\x80\x94 2/8", true},
    {"a byte cp1252 leaves unassigned, saved as UTF-8 as the codec reads it", "x\xC2\x81y", true},
    {"the umlauts in cp1252", "Gesteinsk\xF6rnung f\xFCr \xD6zt\xFCrk", false},
    // Valid UTF-8 of U+0080 and U+009F, which cp1252 does not hold (its 0x80 and 0x9F are the
    // euro sign and "Y" with diaeresis): a file that was cp1252 holds no such text.
    {"cp1252 A-circumflex and euro sign (C2 80)", "Preis \xC2\x80", false},
    {"cp1252 A-circumflex and Y with diaeresis (C2 9F)",
     "Stra\xC2\x9F"
     "e",
     false},
    {"ASCII alone", "12-3-25006~Kies", false},
    {"empty", "", false},
    {"UTF-8 of a letter cp1252 lacks (U+0155)", "f9\xC5\x95", false},
    {"UTF-8 umlauts beside a letter cp1252 lacks", "f\xC3\xBCr \xC5\x95", false},
    {"UTF-8 of a character beyond the first plane", "\xF0\x9F\x98\x80", false},
    {"UTF-8 with a stray cp1252 byte", "f\xC3\xBCr \xE4", false},
    {"a multi-byte sequence cut off at the end", "f\xC3", false},
    {"an overlong sequence", "\xC0\xBC", false},
    {"an encoded surrogate", "\xED\xA0\x80", false},
};

bool IsAscii(const std::string& bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

TEST(DataFileEncoding, ReadsAsUtf8OnlyWhatAFileSavedAgainFromCp1252CanBe)
{
    for (const Case& c : kCases) {
        EXPECT_EQ(DataFileEncoding::IsUtf8(c.bytes), c.utf8) << c.meaning;
        bool utf8 = !c.utf8;
        const std::vector<std::string> lines = DataFileEncoding::DecodeLines(c.bytes + "\r\nx\r\n", &utf8);
        EXPECT_EQ(utf8, c.utf8) << c.meaning;
        ASSERT_EQ(lines.size(), 2u) << c.meaning;
        EXPECT_EQ(lines[0], c.utf8 ? c.bytes : Cp1252::ToUtf8(c.bytes)) << c.meaning;
    }
}

// A file looked at in pieces, one after the other or by several readers whose findings are
// joined, is decided as a whole: one piece that rules UTF-8 out decides for all.
TEST(DataFileEncoding, PiecesDecideAsTheWholeFile)
{
    for (const Case& a : kCases) {
        for (const Case& b : kCases) {
            SCOPED_TRACE(std::string(a.meaning) + " / " + b.meaning);
            const std::string first = a.bytes + "\r\n";
            const bool whole = DataFileEncoding::IsUtf8(first + b.bytes);
            EXPECT_EQ(whole, (a.utf8 || IsAscii(a.bytes)) && (b.utf8 || IsAscii(b.bytes)) && (a.utf8 || b.utf8));

            DataFileEncoding inTurn;
            inTurn.Look(first);
            inTurn.Look(b.bytes);
            EXPECT_EQ(inTurn.Utf8(), whole);

            DataFileEncoding joined;
            DataFileEncoding later;
            joined.Look(first);
            later.Look(b.bytes);
            joined.Join(later);
            EXPECT_EQ(joined.Utf8(), whole);
        }
    }
}
