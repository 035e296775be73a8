// The transfer file of the sieve analysis: what each side writes and reads, byte for byte
// where the other program depends on it.
#include "trelmo/records/SiebTransferFile.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/Versuch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

class SiebTransferFileTest : public ::testing::Test
{
protected:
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
            std::snprintf(line, sizeof line, "%02d~f%d\r\n", i, i);
            text += line;
        }
        return text + extra;
    }

    TestFolder m_dir{"siebtmp"};
    const fs::path m_path = m_dir / SiebTransferFile::FileName;
};

} // namespace

TEST_F(SiebTransferFileTest, HandOverHasEveryFieldAndTheAccessLine)
{
    CVersuch record;
    record.SetFieldRaw(0, "20240101120000");
    record.SetFieldRaw(18, "Kies 2/8;x|0|äß");
    record.SetFieldRaw(31, "sand");
    ASSERT_TRUE(SiebTransferFile::WriteHandOver(m_path, record, true));
    const std::string bytes = ReadBytes();
    EXPECT_EQ(bytes.rfind("00~20240101120000\r\n01~\r\n", 0), 0u);
    EXPECT_NE(bytes.find("18~Kies 2/8;x|0|\xE4\xDF\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n31~sand\r\n32~\r\n35~W\r\n"), std::string::npos);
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
        record.SetFieldRaw(3, "kept");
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
    EXPECT_EQ(SiebTransferFile::ReadHandOver("", record, readOnly), S::CannotOpen);
}

TEST_F(SiebTransferFileTest, FieldTextsKeepEverythingAfterTheNumber)
{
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
    EXPECT_EQ(record.GetField(31), "f31");
}

TEST_F(SiebTransferFileTest, HandBackHasFieldsUpToThirtyAndComesBackIntoTheSameRecordOnly)
{
    CVersuch graded;
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        graded.SetFieldRaw(i, "g" + std::to_string(i));
    graded.SetFieldRaw(0, "ID1");
    graded.SetFieldRaw(7, "100.0;200.0|ä");
    ASSERT_TRUE(SiebTransferFile::WriteHandBack(m_path, graded));
    const std::string bytes = ReadBytes();
    EXPECT_EQ(bytes.rfind("00~ID1\r\n", 0), 0u);
    EXPECT_NE(bytes.find("07~100.0;200.0|\xE4\r\n"), std::string::npos);
    EXPECT_EQ(bytes.size() - bytes.rfind("30~g30\r\n"), 8u);
    EXPECT_EQ(bytes.find("31~"), std::string::npos);

    CVersuch stored;
    stored.SetFieldRaw(0, "ID1");
    stored.SetFieldRaw(31, "own sand equivalent");
    ASSERT_EQ(SiebTransferFile::ReadHandBack(m_path, stored), SiebTransferFile::ReadStatus::Read);
    EXPECT_EQ(stored.GetField(7), "100.0;200.0|ä");
    EXPECT_EQ(stored.GetField(30), "g30");
    EXPECT_EQ(stored.GetField(31), "own sand equivalent");

    CVersuch other;
    other.SetFieldRaw(0, "ID2");
    EXPECT_EQ(SiebTransferFile::ReadHandBack(m_path, other), SiebTransferFile::ReadStatus::OtherRecord);
    EXPECT_EQ(other.GetField(7), "");

    for (const std::size_t size : {bytes.size() / 2, bytes.size() - 4}) {
        WriteBytes(bytes.substr(0, size));
        stored.SetFieldRaw(30, "kept");
        EXPECT_EQ(SiebTransferFile::ReadHandBack(m_path, stored), SiebTransferFile::ReadStatus::Incomplete);
        EXPECT_EQ(stored.GetField(30), "kept");
    }
}

// Only the 31 lines that the sieve analysis writes are a hand-back: the main program's own
// hand-over is not taken as a grading, and a file with lines left over was not written whole.
TEST_F(SiebTransferFileTest, AHandBackIsTheThirtyOneLinesOfTheSieveAnalysisAndNothingElse)
{
    using S = SiebTransferFile::ReadStatus;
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
        std::string id = "unset";
        EXPECT_EQ(SiebTransferFile::ReadHandBackId(m_path, id), c.status);
        EXPECT_EQ(id, c.status == S::Read ? "f0" : "unset");
        CVersuch record;
        record.SetFieldRaw(0, "f0");
        record.SetFieldRaw(30, "kept");
        EXPECT_EQ(SiebTransferFile::ReadHandBack(m_path, record), c.status);
        EXPECT_EQ(record.GetField(30), c.status == S::Read ? "f30" : "kept");
    }
}
