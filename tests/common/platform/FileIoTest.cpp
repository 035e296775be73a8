/*
 * Checks that whole-file writes replace a file completely or leave the old one alone, and that
 * text lines survive the trip between UTF-8 in memory and cp1252 on disk. A fault is planted by
 * handing FaultyFileOps with the step that is to fail to the write call or to an AtomicFile. Each
 * test then reads the target back with the folder helper, not with the code under test, and many
 * count the entries in the folder to show that no temporary file is left.
 */
#include "common/platform/AtomicFile.h"
#include "common/platform/FileIo.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/PlatformTestFolder.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Step = FaultyFileOps::Step;

} // namespace

// Each step up to and including the rename is made to fail in turn. The old file must stay byte
// for byte, the error must name the target path, and the call must return false.
TEST(FileIo, FailureBeforeTheRenameLeavesTheOldFileAndNoTemporaryFile)
{
    const struct
    {
        const char* name;
        Step step;
    } cases[] = {
        {"create temporary", Step::Create},
        {"write", Step::Write},
        {"short write", Step::ShortWrite},
        {"write of nothing", Step::WriteNothing},
        {"sync", Step::Sync},
        {"close", Step::Close},
        {"rename", Step::Rename},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case keeps the entry count meaningful: the one entry allowed is
        // the target itself.
        PlatformTestFolder dir;
        const auto target = dir / "qalo.ini";
        PlatformTestFolder::Put(target, "old content\r\n");
        FaultyFileOps ops(c.step);
        std::string error;
        EXPECT_FALSE(FileIo::WriteAll(target, "new content that is longer\r\n", &error, ops)) << c.name;
        EXPECT_NE(error.find(target.string()), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(PlatformTestFolder::Get(target), "old content\r\n") << c.name;
        EXPECT_EQ(dir.EntryCount(), 1u) << c.name;
    }
}

// The folder is synced after the rename, so this failure comes too late to keep the old file. A
// false result therefore does not prove that the old content is still there; here the target
// already holds "new" in full.
TEST(FileIo, FailedFolderSyncIsReportedWithTheNewContentComplete)
{
    PlatformTestFolder dir;
    const auto target = dir / "data.txt";
    PlatformTestFolder::Put(target, "old");
    FaultyFileOps ops(Step::SyncFolder);
    std::string error;
    EXPECT_FALSE(FileIo::WriteAll(target, "new", &error, ops));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_EQ(PlatformTestFolder::Get(target), "new");
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(FileIo, WriteReplacesContentAndKeepsPermissions)
{
    PlatformTestFolder dir;
    const auto target = dir / "data.txt";
    // The old content is longer than the new, so a write that did not cut the file would leave a
    // visible tail behind "short".
    PlatformTestFolder::Put(target, "a much longer old content");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(FileIo::WriteAll(target, "short", &error)) << error;
    EXPECT_EQ(PlatformTestFolder::Get(target), "short");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // Replacing the file by a new one would give it fresh permissions unless the old mode is
    // carried over. The mask 07777 also covers the set-id and sticky bits, which must stay clear.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.EntryCount(), 1u);
}

// Renaming over a file needs write permission on the folder only, so the read-only case is refused
// only if the mode of the target itself is looked at.
TEST(FileIo, RefusesReadOnlyFileMissingFolderAndFolderTarget)
{
    PlatformTestFolder dir;
    const auto readOnly = dir / "ro.txt";
    PlatformTestFolder::Put(readOnly, "keep");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    std::filesystem::create_directory(dir / "sub");

    for (const auto& target : {readOnly, dir / "missing" / "x.txt", dir / "sub"}) {
        std::string error;
        EXPECT_FALSE(FileIo::WriteAll(target, "new", &error)) << target;
        EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    }
    EXPECT_EQ(PlatformTestFolder::Get(readOnly), "keep");
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    // Two entries are ro.txt and sub: neither a temporary file nor the missing folder was created.
    EXPECT_EQ(dir.EntryCount(), 2u);
}

// A rename onto the link's own path would replace the link by a plain file and leave real.ini old,
// so the write has to follow the link first.
TEST(FileIo, WriteThroughSymlinkReplacesTheLinkedFile)
{
    PlatformTestFolder dir;
    PlatformTestFolder::Put(dir / "real.ini", "old");
    std::filesystem::create_symlink(dir / "real.ini", dir / "link.ini");
    ASSERT_TRUE(FileIo::WriteAll(dir / "link.ini", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_EQ(PlatformTestFolder::Get(dir / "real.ini"), "new");
}

TEST(FileIo, ReadReportsMissingFileApartFromContent)
{
    PlatformTestFolder dir;
    // The stale content shows that a failed read empties the buffer instead of leaving the
    // previous file's bytes to be mistaken for this one's.
    std::string bytes = "stale";
    std::string error;
    bool notFound = false;
    EXPECT_FALSE(FileIo::ReadAll(dir / "none", bytes, &error, &notFound));
    EXPECT_TRUE(notFound);
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find("none"), std::string::npos);

    // The length 5 is given because the literal holds a NUL, at which a plain C string would end
    // after "a". The CR and LF must also come back untranslated.
    PlatformTestFolder::Put(dir / "bin", std::string("a\0\r\nb", 5));
    EXPECT_TRUE(FileIo::ReadAll(dir / "bin", bytes, &error, &notFound));
    EXPECT_EQ(bytes, std::string("a\0\r\nb", 5));
}

// A line ends at LF, and one CR directly before it is dropped; a CR elsewhere belongs to the text.
// An end at the very end of the bytes starts no further line, so "\r\n" is one empty line while ""
// is none, and "a\r\n\r\n\nb" gives "a", "", "", "b".
TEST(FileIo, SplitsCrlfAndLfLines)
{
    const struct
    {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nlast without end", {"a", "last without end"}},
        {"\r\n", {""}},
        {"a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"lone\rcarriage\r\n", {"lone\rcarriage"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileIo::SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(FileIo, TextLinesAreCp1252WithCrlfOnDisk)
{
    PlatformTestFolder dir;
    const auto file = dir / "text.txt";
    std::string error;
    // The two UTF-8 bytes C3 9F become the single byte DF and the three bytes E2 82 AC become 80.
    // The empty last element is a line too and adds a CRLF of its own.
    ASSERT_TRUE(FileIo::WriteTextLines(file, {"Ma\xC3\x9F", "\xE2\x82\xAC 12", ""}, &error)) << error;
    EXPECT_EQ(PlatformTestFolder::Get(file), "Ma\xDF\r\n\x80 12\r\n\r\n");

    // The literal is split because "f" is a hex digit and would be taken into the escape \xFC.
    PlatformTestFolder::Put(file,
                            "Pr\xFC"
                            "fung\nZeile 2\r\nohne Ende");
    std::vector<std::string> lines;
    ASSERT_TRUE(FileIo::ReadTextLines(file, lines, &error)) << error;
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Pr\xC3\xBC"
                                        "fung",
                                        "Zeile 2", "ohne Ende"}));
}

// Marks the stored texts use ("¿" between parts, "°", "€", umlauts) go to one cp1252 byte each
// and back; every byte of a file read and written again stays as it was, the last line gains
// its CRLF, and a missing file leaves no stale lines behind.
TEST(FileIo, TextLinesKeepEveryByteAndTellAMissingFile)
{
    PlatformTestFolder dir;
    const auto file = dir / "marks.txt";
    const std::vector<std::string> lines = {"Sand¿Kies", "bei 20°", "€ 12,50", "Maß für Höhe, Ähre, Öl und Ü", ""};
    const std::string bytes =
        "Sand\xBFKies\r\nbei 20\xB0\r\n\x80 12,50\r\nMa\xDF f\xFCr H\xF6he, \xC4hre, \xD6l und \xDC\r\n\r\n";
    EXPECT_EQ(FileIo::EncodeTextLines(lines), bytes);
    std::string error;
    ASSERT_TRUE(FileIo::WriteTextLines(file, lines, &error)) << error;
    EXPECT_EQ(PlatformTestFolder::Get(file), bytes);
    std::vector<std::string> read;
    ASSERT_TRUE(FileIo::ReadTextLines(file, read, &error)) << error;
    EXPECT_EQ(read, lines);

    // LF is left out because it would end the line. The CR is followed by a blank, not by LF, so
    // it counts as text and must survive.
    std::string everyByte = "\x01\t\r";
    for (int b = 0x20; b <= 0xFF; ++b)
        everyByte += static_cast<char>(b);
    // The range includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which cp1252 assigns no character;
    // they have to come back unchanged as well.
    EXPECT_EQ(FileIo::EncodeTextLines(FileIo::DecodeTextLines(everyByte + "\r\nlast")), everyByte + "\r\nlast\r\n");
    EXPECT_EQ(FileIo::EncodeTextLines({}), "");

    PlatformTestFolder::Put(file, "");
    // An empty file is a success with no lines, whereas a missing one is a failure. Both clear the
    // vector, so only the return value and the error tell them apart.
    ASSERT_TRUE(FileIo::ReadTextLines(file, read, &error)) << error;
    EXPECT_TRUE(read.empty());
    read = {"stale"};
    EXPECT_FALSE(FileIo::ReadTextLines(dir / "none.txt", read, &error));
    EXPECT_TRUE(read.empty());
    EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
}

// The rename fails after the new text has been written to the temporary file, so this covers the
// cleaning up as well as the untouched target, here through the text-line entry point.
TEST(FileIo, WriteTextLinesFailureKeepsOldFile)
{
    PlatformTestFolder dir;
    const auto file = dir / "text.txt";
    PlatformTestFolder::Put(file, "old\r\n");
    FaultyFileOps ops(Step::Rename);
    std::string error;
    EXPECT_FALSE(FileIo::WriteTextLines(file, {"new"}, &error, ops));
    EXPECT_EQ(PlatformTestFolder::Get(file), "old\r\n");
    EXPECT_EQ(dir.EntryCount(), 1u);
}

// A copy goes through the system where it can and through memory where it cannot (another
// file system); either way the bytes arrive whole, and a failure keeps the old target.
TEST(FileIo, CopiedBytesArriveWholeOrNotAtAll)
{
    PlatformTestFolder dir;
    // 3 MiB of bytes that vary with their position, so a missing, repeated or swapped block
    // changes the content and not just its length.
    std::string bytes(3u << 20, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    PlatformTestFolder::Put(dir / "source", bytes);
    // Only the first fault is survivable, because the copy has a second way to go; the other three
    // must end with the old target.
    const struct
    {
        const char* meaning;
        Step step;
        bool copied;
    } cases[] = {
        {"the system cannot copy: through memory", Step::KernelCopy, true},
        {"the disk fills during the copy", Step::Write, false},
        {"the disk fills during the copy through memory", Step::WriteNothing, false},
        {"a sync fails", Step::Sync, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        PlatformTestFolder::Put(dir / "target", "old");
        FaultyFileOps ops(c.step, "target");
        const int in = ::open((dir / "source").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(in, 0);
        AtomicFile out(dir / "target", ops);
        std::string error;
        // The chain stops at the first failure, so Commit is not reached after a broken copy and
        // cannot put a partial file in place.
        const bool done = out.Open(&error) && out.WriteFrom(in, dir / "source", &error) && out.Commit(&error);
        ::close(in);
        EXPECT_EQ(done, c.copied) << error;
        // Without this check the first case would also pass if the planted fault was never reached
        // and the way through memory never taken.
        EXPECT_GT(ops.Failures(), 0);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both contents, megabytes of
        // them, on a mismatch.
        EXPECT_TRUE(PlatformTestFolder::Get(dir / "target") == (c.copied ? bytes : "old"));
        // The count is taken while the AtomicFile object still exists, so the temporary file must
        // be gone as soon as the failing call returns, not just after destruction. The two entries
        // are source and target.
        EXPECT_EQ(dir.EntryCount(), 2u) << "no temporary file is left";
    }
}
