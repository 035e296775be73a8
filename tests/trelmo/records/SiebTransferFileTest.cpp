// The transfer file of the sieve analysis: what each side writes and reads, byte for byte
// where the other program depends on it.
#include "trelmo/records/SiebTransferFile.h"
#include "common/platform/Cp1252.h"
#include "tests/support/SampleData.h"
#include "tests/support/SampleRecords.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder and one transfer file in it. The tests write bytes and let the
// reader loose on them, or let the writer run and look at the bytes, so neither side is checked
// merely against the other.
class SiebTransferFileTest : public ::testing::Test
{
protected:
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the next read. Binary mode keeps CR LF as given, and an earlier content is replaced.
    void WriteBytes(const std::string& bytes) { std::ofstream(m_path, std::ios::binary) << bytes; }
    std::string ReadBytes() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The lines "00~f0" .. for the first count fields, then the extra lines.
    static std::string Lines(int count, const std::string& extra = std::string())
    {
        std::string text;
        for (int i = 0; i < count; ++i) {
            char line[32];
            // The number has two digits, so a line takes 7 bytes up to field 9 ("00~f0" and CR LF)
            // and 8 from field 10 on. The substr and replace calls in the tests count on these
            // lengths.
            std::snprintf(line, sizeof line, "%02d~f%d\r\n", i, i);
            text += line;
        }
        return text + extra;
    }

    TestFolder m_dir{"siebtmp"};
    // Built from m_dir, so it has to stay declared after it.
    const fs::path m_path = m_dir / SiebTransferFile::FileName;
};

} // namespace

TEST_F(SiebTransferFileTest, HandOverHasEveryFieldAndTheAccessLine)
{
    CVersuch record;
    record.SetFieldRaw(0, "20240101120000");
    // The record holds UTF-8, the file cp1252: "äß" has to arrive as the two bytes E4 DF. The ";"
    // and "|" go through unescaped.
    record.SetFieldRaw(18, "Kies 2/8;x|0|äß");
    record.SetFieldRaw(31, "sand");
    ASSERT_TRUE(SiebTransferFile::WriteHandOver(m_path, record, true));
    const std::string bytes = ReadBytes();
    // rfind with position 0 tests the start of the text. An empty field still gets its line, here
    // "01~".
    EXPECT_EQ(bytes.rfind("00~20240101120000\r\n01~\r\n", 0), 0u);
    EXPECT_NE(bytes.find("18~Kies 2/8;x|0|\xE4\xDF\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n31~sand\r\n32~\r\n35~W\r\n"), std::string::npos);
    // The access line is 6 bytes long, so this distance from the end shows that nothing follows
    // it.
    EXPECT_EQ(bytes.size() - bytes.rfind("35~W\r\n"), 6u);
    EXPECT_NE(SiebTransferFile::FormatHandOver(record, false).find("\r\n35~R\r\n"), std::string::npos);
}

TEST_F(SiebTransferFileTest, ReadingTakesTheFieldsAndOnlyAnExactViewOnlyLine)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        SiebTransferFile::ReadStatus status;
        bool readOnly;
    };
    using S = SiebTransferFile::ReadStatus;
    // Fields 0 to 30 must be there in order, each with its line break. Cutting 3 bytes off
    // Lines(31) leaves "30~f3" without one, which is incomplete. The LF case swaps the first
    // 7-byte line for one with a bare LF and keeps CR LF in the other field lines, so both endings
    // may mix. "Line of another field" has 07 where 05 belongs. The junk string gives its length,
    // since the literal would otherwise end at its zero byte.
    const Case cases[] = {
        {"view only", Lines(33, "35~R\r\n"), S::Read, true},
        {"may change", Lines(33, "35~W\r\n"), S::Read, false},
        {"exactly the fields read back", Lines(31), S::Read, false},
        {"trailing blank", Lines(33, "35~R \r\n"), S::Read, false},
        {"lower case", Lines(33, "35~r\r\n"), S::Read, false},
        {"LF only", "00~f0\n" + Lines(33, "35~R\n").substr(7), S::Read, true},
        {"one field line short", Lines(30), S::Incomplete, false},
        {"cut inside the last field read back", Lines(31).substr(0, Lines(31).size() - 3), S::Incomplete, false},
        {"cut inside the access line", Lines(33, "35~"), S::Incomplete, false},
        {"empty file", "", S::Incomplete, false},
        {"line of another field", Lines(5, "07~x\r\n") + Lines(31).substr(Lines(6).size()), S::Incomplete, false},
        {"binary junk", std::string("\x00\x01\xff\r\n", 5) + Lines(31).substr(7), S::Incomplete, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.bytes);
        CVersuch record;
        // A value that a failed read must leave alone: the record changes when the whole file has
        // proved readable, not line by line.
        record.SetFieldRaw(3, "kept");
        // Starts as the opposite of what is expected, so a reader that does not set the flag fails
        // the test.
        bool readOnly = !c.readOnly;
        EXPECT_EQ(SiebTransferFile::ReadHandOver(m_path, record, readOnly), c.status);
        if (c.status == S::Read) {
            EXPECT_EQ(readOnly, c.readOnly);
            EXPECT_EQ(record.GetField(0), "f0");
            EXPECT_EQ(record.GetField(30), "f30");
        } else {
            EXPECT_EQ(record.GetField(3), "kept");
        }
    }
    CVersuch record;
    bool readOnly = false;
    EXPECT_EQ(SiebTransferFile::ReadHandOver(m_dir / "none.tmp", record, readOnly), S::CannotOpen);
    // An empty path is reported like a missing file.
    EXPECT_EQ(SiebTransferFile::ReadHandOver("", record, readOnly), S::CannotOpen);
}

TEST_F(SiebTransferFileTest, FieldTextsKeepEverythingAfterTheNumber)
{
    // The first "~" ends the field number and later ones belong to the text. The replaced lengths,
    // 5 and 6, are those of the old "01~f1" and "18~f18".
    std::string bytes = Lines(33, "35~W\r\n");
    // Field 1 with further "~", field 18 with the ";" that the store reader would drop.
    bytes.replace(bytes.find("01~f1"), 5, "01~a~b|c");
    bytes.replace(bytes.find("18~f18"), 6, "18~Kies;2/8");
    WriteBytes(bytes);
    CVersuch record;
    bool readOnly = true;
    ASSERT_EQ(SiebTransferFile::ReadHandOver(m_path, record, readOnly), SiebTransferFile::ReadStatus::Read);
    EXPECT_EQ(record.GetField(1), "a~b|c");
    EXPECT_EQ(record.GetField(18), "Kies;2/8");
    // Fields 0 to 30 are enough for a complete file, but a later one that is present is taken over
    // too.
    EXPECT_EQ(record.GetField(31), "f31");
}

TEST_F(SiebTransferFileTest, HandBackHasFieldsUpToThirtyAndComesBackIntoTheSameRecordOnly)
{
    CVersuch graded;
    // Every field gets a text, so field 31 is missing from the file below because the writer stops
    // at 30, not because it was empty.
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        graded.SetFieldRaw(i, "g" + std::to_string(i));
    graded.SetFieldRaw(0, "ID1");
    graded.SetFieldRaw(7, "100.0;200.0|ä");
    ASSERT_TRUE(SiebTransferFile::WriteHandBack(m_path, graded));
    const std::string bytes = ReadBytes();
    EXPECT_EQ(bytes.rfind("00~ID1\r\n", 0), 0u);
    EXPECT_NE(bytes.find("07~100.0;200.0|\xE4\r\n"), std::string::npos);
    // "30~g30" with CR LF is 8 bytes, so it is the last line and no access line follows.
    EXPECT_EQ(bytes.size() - bytes.rfind("30~g30\r\n"), 8u);
    EXPECT_EQ(bytes.find("31~"), std::string::npos);

    CVersuch stored;
    stored.SetFieldRaw(0, "ID1");
    stored.SetFieldRaw(31, "own sand equivalent");
    ASSERT_EQ(SiebTransferFile::ReadHandBack(m_path, stored), SiebTransferFile::ReadStatus::Read);
    EXPECT_EQ(stored.GetField(7), "100.0;200.0|ä");
    EXPECT_EQ(stored.GetField(3), "g3");
    // Not the sieve analysis's: the list texts stay the record's.
    EXPECT_EQ(stored.GetField(30), "");
    EXPECT_EQ(stored.GetField(31), "own sand equivalent");

    // The same complete file with another identity in the record: the read is refused and field 7
    // stays empty.
    CVersuch other;
    other.SetFieldRaw(0, "ID2");
    EXPECT_EQ(SiebTransferFile::ReadHandBack(m_path, other), SiebTransferFile::ReadStatus::OtherRecord);
    EXPECT_EQ(other.GetField(7), "");

    // Cut once in the middle and once 4 bytes before the end, which leaves "30~g" without a line
    // break. The second cut loses just two characters of the last text and must still be noticed.
    for (const std::size_t size : {bytes.size() / 2, bytes.size() - 4}) {
        WriteBytes(bytes.substr(0, size));
        stored.SetFieldRaw(3, "kept");
        EXPECT_EQ(SiebTransferFile::ReadHandBack(m_path, stored), SiebTransferFile::ReadStatus::Incomplete);
        EXPECT_EQ(stored.GetField(3), "kept");
    }
}

// Only the 31 lines that the sieve analysis writes are a hand-back: the main program's own
// hand-over is not taken as a grading, and a file with lines left over was not written whole.
TEST_F(SiebTransferFileTest, AHandBackIsTheThirtyOneLinesOfTheSieveAnalysisAndNothingElse)
{
    using S = SiebTransferFile::ReadStatus;
    // The number of lines and the access line decide together: 31 lines are a hand-back, 33 with
    // "35~W" or "35~R" at the very end a hand-over. 32 lines, or 33 without the access line, are
    // neither.
    const struct
    {
        const char* name;
        std::string bytes;
        S status;
    } cases[] = {
        {"hand-back", Lines(31), S::Read},
        {"hand-over, editable", Lines(33, "35~W\r\n"), S::HandOver},
        {"hand-over, view only", Lines(33, "35~R\r\n"), S::HandOver},
        {"hand-over cut before its access line", Lines(33), S::Incomplete},
        {"one line more", Lines(32), S::Incomplete},
        {"hand-over with a line more", Lines(33, "35~W\r\n36~x\r\n"), S::Incomplete},
        {"thirty lines", Lines(30), S::Incomplete},
        {"empty", "", S::Incomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.bytes);
        SiebTransferFile::HandBack handBack;
        EXPECT_EQ(SiebTransferFile::ReadHandBack(m_path, handBack), c.status);
        // The raw bytes are handed out whatever the status, so a caller still has the content of a
        // file that was refused. The split fields come with a complete hand-back and stay empty
        // otherwise.
        EXPECT_EQ(handBack.bytes, c.bytes);
        EXPECT_EQ(handBack.fields.size(), c.status == S::Read ? 31u : 0u);
        if (c.status == S::Read) {
            EXPECT_EQ(handBack.fields.front(), "f0");
            EXPECT_EQ(handBack.fields.back(), "f30");
        }
        CVersuch record;
        record.SetFieldRaw(0, "f0");
        record.SetFieldRaw(3, "kept");
        EXPECT_EQ(SiebTransferFile::ReadHandBack(m_path, record), c.status);
        EXPECT_EQ(record.GetField(3), c.status == S::Read ? "f3" : "kept");
    }
}

namespace {

// 80 bytes of a damaged disk block, without line breaks: control characters, "|" and ";"
// among them.
std::string Garbage()
{
    std::string bytes;
    // The loop runs until 80 bytes are collected, not for 80 values of i. The step 29 is odd, so
    // no value comes twice within 256 passes. At i = 62 the value is 13, a CR, which is skipped,
    // so it takes 81 passes.
    for (int i = 0; bytes.size() < 80; ++i) {
        const char c = static_cast<char>((i * 29 + 7) % 256);
        if (c != '\r' && c != '\n')
            bytes += c;
    }
    return bytes;
}

std::string StrayBar(std::string line)
{
    // The bar goes in after the 5 characters of "266.2", giving "266.2|;943.2", so the parts
    // behind it move up by one. The line must contain "266.2;". It comes by value, so the caller's
    // text stays as it is.
    return line.insert(line.find("266.2;") + 5, "|");
}

} // namespace

TEST_F(SiebTransferFileTest, LinesThatNoFieldCanHoldAreNamedAndReadAsTheyStand)
{
    // The "\xF6" is the "ö" as cp1252 has it on disk. These lines are raw file bytes, not UTF-8.
    const std::string grading = "03~0|100.0;94.0;45.0;0.0|4.0;2.0;0.063;< 0.063||||||0.0;266.2;943.2;41.3|"
                                "0.0;5.6;19.9;1.0|100;94;45;-|4732.4|100.0||||||U [-]:@4.0@K\xF6rnung:@1.70\r\n";
    // Both lines are given whole, with number and CR LF. The first case has 0x81 in a text, a byte
    // without a character in cp1252, and still counts as undamaged. In the number list the literal
    // is split after the last \xFF, because the hex escape would otherwise swallow the "4" that
    // follows.
    struct Case
    {
        const char* name;
        std::string line03;
        std::string line18;
        // The numbers of the fields that must be reported. Damage does not fail the read: the
        // status is Read in every case.
        std::vector<int> damaged;
    } const cases[] = {
        {"as the suite writes it", grading, "18~Kies 2/8\tgewaschen|\x80 \x81\r\n", {}},
        {"an older empty grading", "03~|||||||||\r\n", "18~\r\n", {}},
        {"garbage inside the grading", grading.substr(0, 90) + Garbage() + grading.substr(90), "18~x\r\n", {3}},
        {"printable junk in a number list",
         "03~0|100.0;9\xFF\xFF\xFF"
         "4.0;45.0|4.0\r\n",
         "18~x\r\n",
         {3}},
        {"parts moved by a stray bar", StrayBar(grading), "18~x\r\n", {3}},
        {"a zero byte in a text", grading, std::string("18~Kies") + '\0' + " 2/8\r\n", {18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = Lines(33, "35~W\r\n");
        // The replaced 8 and 7 bytes include the old CR LF, since the case lines bring their own.
        bytes.replace(bytes.find("18~f18\r\n"), 8, c.line18);
        bytes.replace(bytes.find("03~f3\r\n"), 7, c.line03);
        WriteBytes(bytes);
        CVersuch record;
        bool readOnly = true;
        SiebTransferFile::HandOverFindings findings;
        // A leftover from an earlier read, which has to be gone afterwards even when nothing is
        // damaged.
        findings.damagedFields = {99};
        ASSERT_EQ(SiebTransferFile::ReadHandOver(m_path, record, readOnly, &findings),
                  SiebTransferFile::ReadStatus::Read);
        EXPECT_EQ(findings.damagedFields, c.damaged);
        EXPECT_FALSE(findings.reencoded);
        // Read as it stands: nothing is dropped or mended on the way in.
        const std::string line03 = c.line03.substr(3, c.line03.size() - 5);
        // line03 is the case line without "03~" and CR LF, 5 characters in all. Turning the field
        // back into cp1252 has to give the same bytes, junk included, so the conversion on reading
        // may not lose any.
        EXPECT_EQ(Utf8ToCp1252(record.GetField(3)), line03);
        EXPECT_EQ(record.GetField(30), "f30");
    }
}

TEST_F(SiebTransferFileTest, RecordsAsTheSuiteKeepsThemAreHandedOverWhole)
{
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, SampleDataFolder()));
    // Checked before the made-up records are added, since after that an empty sample database
    // would go unnoticed.
    ASSERT_FALSE(records.empty());
    // The fixed seed gives the same records in every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 200; ++i)
        records.push_back(sample_records::MakeRecord(i, rng));
    for (const CVersuch& stored : records) {
        ASSERT_TRUE(SiebTransferFile::WriteHandOver(m_path, stored, true));
        CVersuch record;
        bool readOnly = true;
        SiebTransferFile::HandOverFindings findings;
        ASSERT_EQ(SiebTransferFile::ReadHandOver(m_path, record, readOnly, &findings),
                  SiebTransferFile::ReadStatus::Read);
        // These records must not raise a false alarm. Field 0 is printed to tell which one did.
        EXPECT_TRUE(findings.damagedFields.empty()) << stored.GetField(0);
        EXPECT_FALSE(findings.reencoded) << stored.GetField(0);
    }
}

TEST_F(SiebTransferFileTest, AHandOverSavedAgainInUtf8IsReadAsUtf8)
{
    CVersuch handed;
    handed.SetFieldRaw(0, "ID1");
    handed.SetFieldRaw(18, "Kies 2/8 gewaschen|Körnung ÄÖÜ ß €");
    // FormatHandOver gives UTF-8, so the bytes of the normal file are made here and the re-encoded
    // ones derived from them.
    const std::string cp1252 = Utf8ToCp1252(SiebTransferFile::FormatHandOver(handed, true));
    for (const bool reencoded : {false, true}) {
        SCOPED_TRACE(reencoded ? "UTF-8" : "cp1252");
        // "ö" is F6 in the first file and C3 B6 in the second, and the euro sign is 80 against E2
        // 82 AC. Read as cp1252, the second file would show "Ã¶", so the reader has to tell the
        // two apart by the bytes.
        WriteBytes(reencoded ? Cp1252ToUtf8(cp1252) : cp1252);
        CVersuch record;
        bool readOnly = true;
        SiebTransferFile::HandOverFindings findings;
        ASSERT_EQ(SiebTransferFile::ReadHandOver(m_path, record, readOnly, &findings),
                  SiebTransferFile::ReadStatus::Read);
        EXPECT_EQ(findings.reencoded, reencoded);
        EXPECT_TRUE(findings.damagedFields.empty());
        EXPECT_EQ(record.GetField(18), "Kies 2/8 gewaschen|Körnung ÄÖÜ ß €");
        EXPECT_FALSE(readOnly);
    }
}
