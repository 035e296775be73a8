/*
 * Checks the reading and writing of ini settings files by the rules Windows uses: names match
 * without regard to case, the first match wins, and text is cp1252 on disk and UTF-8 to the
 * caller. Writes must change one entry and keep the rest, survive failures at any tested step, and
 * take turns with other threads and processes. Reads must notice changes made by others, even when
 * size and modification time look the same. The fixture puts the same sample file in a fresh
 * folder for each test.
 */
#include "common/platform/FileIo.h"
#include "common/platform/FileLock.h"
#include "common/platform/ProfileFile.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/PlatformTestFolder.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Comments, a key before any section, duplicates, an odd line and a LF-only line end, as
// hand-edited settings files have them.
const std::string kSample = "; settings\r\n"
                            "Orphan=1\r\n"
                            "\r\n"
                            "[General]\r\n"
                            "  LangCode = en  \r\n"
                            "PrintLogo=0\r\n"
                            "printlogo=1\r\n"
                            "Quoted=\"  padded  \"\r\n"
                            "Half=\"open\r\n"
                            "Number= -12abc\r\n"
                            "Big=99999999999\r\n"
                            "NotNumber=abc\r\n"
                            "Empty=\r\n"
                            "odd line without equals sign\n"
                            ";Commented=1\r\n"
                            "\r\n"
                            "[ Layout ]\r\n"
                            "color2=255,0,0,3\r\n"
                            "Ort=Pr\xFC"
                            "fstelle \x80\r\n"
                            "\r\n"
                            "[general]\r\n"
                            "Extra=2\r\n";

class ProfileFileTest : public ::testing::Test
{
protected:
    void SetUp() override { PlatformTestFolder::Put(m_ini, kSample); }

    // The sample with one line replaced, inserted or appended, all with CRLF.
    std::string SampleWith(const std::string& from, const std::string& to) const
    {
        std::string text = kSample;
        // This is the one line of the sample that ends in LF alone. Writing the file gives it a
        // CRLF like the others, so the expected text needs it too; the five characters replaced
        // are "sign" and the LF.
        const size_t lf = text.find("sign\n");
        text.replace(lf, 5, "sign\r\n");
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // Replacing at npos would throw and hide the clearer message of the failed expectation
        // above.
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }

    // The folder must be declared before the path, since members are initialised in this order and
    // the path is built from the folder.
    PlatformTestFolder m_dir;
    std::filesystem::path m_ini = m_dir / "qalo.ini";
};

} // namespace

TEST_F(ProfileFileTest, ReadsWithWindowsRules)
{
    const struct
    {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"GENERAL", "langcode", "en"},       // case-insensitive, trimmed
        {"General", "PrintLogo", "0"},       // first match wins
        {"General", "Quoted", "  padded  "}, // one pair of quotes removed
        {"General", "Half", "\"open"},       // no closing quote: kept
        {"general", "Extra", "2"},           // a later section of the same name
        {"Layout", "Ort",
         "Pr\xC3\xBC"
         "fstelle \xE2\x82\xAC"},    // cp1252 read as UTF-8
        {"General", "Empty", ""},    // present but empty: not the default
        {"", "Orphan", "<default>"}, // keys before any section belong to none
        {"General", "odd line without equals sign", "<default>"},
        {"General", ";Commented", "<default>"},
        {"General", "Missing", "<default>"},
        {"Nowhere", "LangCode", "<default>"},
    };
    // The default is a text that occurs nowhere in the sample, so a key that is present but empty
    // can be told from one that was not found.
    for (const auto& c : cases)
        EXPECT_EQ(ProfileFile::GetString(m_ini, c.section, c.key, "<default>"), c.expected)
            << c.section << "/" << c.key;
}

// Leading blanks and a sign are accepted and reading stops at the first non-digit, so " -12abc"
// gives -12. A number beyond the int range is held at its limit, and text without a leading number
// gives 0. The default 77 is for a missing key only: the empty one gives 0.
TEST_F(ProfileFileTest, ReadsIntegersFromTheLeadingNumber)
{
    const struct
    {
        const char* key;
        int expected;
    } cases[] = {
        {"PrintLogo", 0}, {"Number", -12}, {"Big", 2147483647}, {"NotNumber", 0}, {"Empty", 0}, {"Missing", 77},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileFile::GetInt(m_ini, "General", c.key, 77), c.expected) << c.key;
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value
    // cannot be spelled as one negated literal.
    EXPECT_EQ(ProfileFile::ParseInt("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(ProfileFile::ParseInt("+7"), 7);
    // A blank between sign and digits ends the number before it has begun.
    EXPECT_EQ(ProfileFile::ParseInt("- 7"), 0);
}

// Each case names the one stretch of the sample that may change and compares the whole file, so a
// lost comment, duplicate or odd line would show. For color3 the new line goes behind the last
// entry of Layout but before the blank line that separates it from the next section.
TEST_F(ProfileFileTest, WritesOneKeyAndKeepsEveryOtherLine)
{
    const struct
    {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        std::string expectedFrom;
        std::string expectedTo;
    } cases[] = {
        {"replaced in place, file spelling of the key kept", "general", "PRINTLOGO", "1", "PrintLogo=0\r\n",
         "PrintLogo=1\r\n"},
        {"appended after the last line of its section", "layout", "color3", "1,2,3", "\x80\r\n\r\n[general]",
         "\x80\r\ncolor3=1,2,3\r\n\r\n[general]"},
        {"missing section appended at the end", "Archivierung", "Ordner", "/daten/archiv", "Extra=2\r\n",
         "Extra=2\r\n\r\n[Archivierung]\r\nOrdner=/daten/archiv\r\n"},
        {"outer blanks kept by quoting", "General", "Empty", "  x ", "Empty=\r\n", "Empty=\"  x \"\r\n"},
        {"UTF-8 stored as cp1252", "General", "Empty", "\xC3\xA4\xE2\x82\xAC", "Empty=\r\n", "Empty=\xE4\x80\r\n"},
    };
    for (const auto& c : cases) {
        // Starts each case from the sample again, since the previous one has changed the file.
        PlatformTestFolder::Put(m_ini, kSample);
        std::string error;
        ASSERT_TRUE(ProfileFile::WriteString(m_ini, c.section, c.key, c.value, &error)) << c.name << ": " << error;
        EXPECT_EQ(PlatformTestFolder::Get(m_ini), SampleWith(c.expectedFrom, c.expectedTo)) << c.name;
        // Reading back must undo what writing did: the quotes around "  x " are removed again and
        // the bytes E4 80 return as UTF-8.
        EXPECT_EQ(ProfileFile::GetString(m_ini, c.section, c.key), c.value) << c.name;
    }
}

TEST_F(ProfileFileTest, CreatesTheFileButNeverItsFolder)
{
    const auto fresh = m_dir / "new.ini";
    std::string error;
    ASSERT_TRUE(ProfileFile::WriteInt(fresh, "General", "NoDatasaveInfo", 1, &error)) << error;
    // The blank line put before an appended section is left out when the file starts with it.
    EXPECT_EQ(PlatformTestFolder::Get(fresh), "[General]\r\nNoDatasaveInfo=1\r\n");

    const auto unreachable = m_dir / "gone" / "qalo.ini";
    EXPECT_FALSE(ProfileFile::WriteString(unreachable, "General", "LangCode", "en", &error));
    EXPECT_NE(error.find(unreachable.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(m_dir / "gone"));
}

TEST_F(ProfileFileTest, RefusesWhatWouldBreakTheFileAndLeavesItAlone)
{
    // Each of these would be read back as something else: a line break starts a new line, "a=b"
    // would split at its first equals sign, "[X]" would pass for a section header, and a "]" would
    // end the section name early. An empty section or a blank key could not be found again.
    const struct
    {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"General", "Key", "two\r\nlines"}, {"General", "a=b", "1"}, {"General", "[X]", "1"},
        {"Gen]eral", "Key", "1"},           {"", "Key", "1"},        {"General", " ", "1"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ProfileFile::WriteString(m_ini, c.section, c.key, c.value, &error)) << c.key;
        EXPECT_FALSE(error.empty());
    }
    ASSERT_EQ(::chmod(m_ini.c_str(), 0444), 0);
    std::string error;
    EXPECT_FALSE(ProfileFile::WriteString(m_ini, "General", "LangCode", "fr", &error));
    // The sample has not been put back since the loop, so this comparison covers the refused names
    // and values as well as the read-only file.
    EXPECT_EQ(PlatformTestFolder::Get(m_ini), kSample);
}

TEST_F(ProfileFileTest, DeletesKeysAndSections)
{
    std::string error;
    ASSERT_TRUE(ProfileFile::DeleteKey(m_ini, "GENERAL", "printlogo", &error)) << error;
    // Removing just the first PrintLogo would bring the second one, with value 1, to light;
    // getting the default 5 proves that both are gone.
    EXPECT_EQ(ProfileFile::GetInt(m_ini, "General", "PrintLogo", 5), 5); // both duplicates gone
    // Both blocks go, [General] and the later [general], together with the comment and the odd
    // line inside the first. What stands before the first header belongs to no section and stays.
    ASSERT_TRUE(ProfileFile::DeleteSection(m_ini, "general", &error)) << error;
    EXPECT_EQ(ProfileFile::GetSections(m_ini), (std::vector<std::string>{"Layout"}));
    EXPECT_EQ(ProfileFile::GetKeys(m_ini, "LAYOUT"), (std::vector<std::string>{"color2", "Ort"}));
    EXPECT_EQ(PlatformTestFolder::Get(m_ini),
              "; settings\r\nOrphan=1\r\n\r\n[ Layout ]\r\ncolor2=255,0,0,3\r\nOrt=Pr\xFC"
              "fstelle \x80\r\n\r\n");
    // Deleting from a file that does not exist counts as done, and must not create the file.
    EXPECT_TRUE(ProfileFile::DeleteKey(m_dir / "none.ini", "a", "b", &error));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "none.ini"));
}

TEST_F(ProfileFileTest, ReadsSeeChangesMadeBehindTheirBack)
{
    // Another program rewrites the file in place with the same size and puts the old
    // modification time back: only the change time tells.
    const auto rewriteInPlace = [this](const std::string& bytes) {
        // The times are noted before the rewrite and put back after it. The system sets the change
        // time itself on each such step, so it cannot be put back this way.
        struct stat before;
        ASSERT_EQ(::stat(m_ini.c_str(), &before), 0);
        PlatformTestFolder::Put(m_ini, bytes);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, m_ini.c_str(), times, 0), 0);
    };

    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "en");
    ASSERT_TRUE(FileIo::WriteAll(m_ini, "[General]\r\nLangCode=fr\r\n"));
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "fr");
    // "fr" and "it" have the same length, so the size gives no hint of the change either.
    rewriteInPlace("[General]\r\nLangCode=it\r\n");
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "it");

    // The same once the file has settled and is served from memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "it");
    rewriteInPlace("[General]\r\nLangCode=es\r\n");
    // A copy in memory that was judged by size and modification time alone would still answer "it"
    // here.
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "es");
    ASSERT_TRUE(ProfileFile::WriteString(m_ini, "General", "LangCode", "pl"));
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "pl");

    std::filesystem::remove(m_ini);
    // Once the file is gone the default must come back, not the last value remembered.
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode", "none"), "none");
}

TEST_F(ProfileFileTest, WriteWaitsForAnotherWritersLock)
{
    ASSERT_TRUE(ProfileFile::WriteString(m_ini, "General", "Kept", "1"));
    // A second lock holder in the same process stands in for another program, so the lock has to
    // exclude holders within one process too.
    FileLock other;
    ASSERT_TRUE(other.LockInPlace(m_ini, 1000));
    // The other writer replaces the file while we wait: our write goes into its new file.
    std::thread release([this, &other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Replacing by rename gives the path a new file, while a writer waiting on the old one
        // would gain a lock on a file no longer in the folder. It has to look at the path again
        // and read the new content, or Other would be lost.
        std::ofstream out(m_ini.string() + ".new", std::ios::binary);
        out << "[General]\r\nKept=1\r\nOther=2\r\n";
        out.close();
        std::filesystem::rename(m_ini.string() + ".new", m_ini);
        // Unlocking comes after the rename. The other way round, our write could slip in between
        // and be overwritten by the rename.
        other.Unlock();
    });
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    const bool ok = ProfileFile::WriteString(m_ini, "General", "LangCode", "de", &error);
    const auto waited = std::chrono::steady_clock::now() - start;
    release.join();
    EXPECT_TRUE(ok) << error;
    // The thread may begin its 300 ms before the start time is taken, so the bound is a little
    // lower.
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "de");
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "Other"), "2");
    // The file itself was the lock: nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_ini.parent_path()), {}), 1);
}

// Each write reads the whole file, changes one key and replaces the file. If the lock did not span
// all of that, two writers could start from the same content and the later one would drop the
// other's key.
TEST_F(ProfileFileTest, ConcurrentWritersFromSeveralProcessesLoseNoKey)
{
    constexpr int kProcesses = 4;
    constexpr int kKeys = 15;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit and so never returns into the test, where the fixture's
        // clean-up would delete the folder that the others are still using.
        if (pid == 0) {
            bool ok = true;
            // The write stands left of the && so that it is carried out even after an earlier one
            // has failed.
            for (int k = 0; k < kKeys; ++k)
                ok = ProfileFile::WriteInt(m_ini, "Writer" + std::to_string(p), "Key" + std::to_string(k), k) && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        // All writers have to be finished before the keys are counted; 4 sections with 15 keys
        // each are expected.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int p = 0; p < kProcesses; ++p)
        EXPECT_EQ(ProfileFile::GetKeys(m_ini, "Writer" + std::to_string(p)).size(), static_cast<size_t>(kKeys)) << p;
    EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "en");
}

// A key written while a step of the write fails: every key of the old file is still there.
TEST_F(ProfileFileTest, FailedWriteKeepsEveryKey)
{
    using Step = FaultyFileOps::Step;
    // The folder sync is not among these steps, because it comes after the rename, when the new
    // content is already in place.
    for (const Step step : {Step::Create, Step::Write, Step::ShortWrite, Step::Sync, Step::Close, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        FaultyFileOps ops(step, "qalo.ini");
        std::string error;
        EXPECT_FALSE(ProfileFile::WriteString(m_ini, "General", "LangCode", "de", &error, ops));
        // Shows that the planted fault was actually met, so that the refusal above does not come
        // from some other cause.
        EXPECT_GT(ops.Failures(), 0);
        EXPECT_NE(error.find(m_ini.string()), std::string::npos) << error;
        EXPECT_EQ(PlatformTestFolder::Get(m_ini), kSample);
        // The value is also read through the normal way, since a failed write must not leave "de"
        // behind in memory.
        EXPECT_EQ(ProfileFile::GetString(m_ini, "General", "LangCode"), "en");
        // Looks for the mark of a temporary file name instead of counting entries, and runs for
        // each failing step.
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}
