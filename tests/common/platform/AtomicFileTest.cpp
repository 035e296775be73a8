#include "common/platform/AtomicFile.h"
#include "tests/support/PlatformTestFolder.h"

#include <chrono>
#include <memory>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The temporary files written meanwhile are another computer's.
class PlayComputer
{
public:
    explicit PlayComputer(const std::string& name) { AtomicFile::SetComputerName(name); }
    ~PlayComputer() { AtomicFile::SetComputerName(""); }
    PlayComputer(const PlayComputer&) = delete;
    PlayComputer& operator=(const PlayComputer&) = delete;
};

} // namespace

// A temporary name carries the computer's name as every shared folder takes it in a file name
// (no ".", so that no ".tmp-" can appear in it), and reads back as written.
TEST(AtomicFile, TemporaryNamesCarryTheComputersName)
{
    PlatformTestFolder folder;
    const struct
    {
        std::string computer;
        std::string inName;
    } cases[] = {
        {"ws-a", "ws-a"},
        {"labor.firma.de", "labor_firma_de"},
        {"Labor PC/3:x", "Labor_PC_3_x"},
        {"Prüfstand", "Pr__fstand"},
        {"1234", "1234"},
        {std::string(80, 'w'), std::string(64, 'w')},
        {"", AtomicFile::ComputerName()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.computer);
        PlayComputer play(c.computer);
        EXPECT_EQ(AtomicFile::ComputerName(), c.inName);
        const std::string name = AtomicFile::TemporaryPath(folder / "data.db").filename().string();
        EXPECT_EQ(name.rfind(".data.db.tmp-" + c.inName + "-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
        pid_t pid = 0;
        std::string computer;
        EXPECT_TRUE(AtomicFile::IsTemporaryName(name, &pid, &computer)) << name;
        EXPECT_EQ(pid, ::getpid());
        EXPECT_EQ(computer, c.inName);
    }
    // This computer's own name, whatever the system calls it, is one a name can carry.
    EXPECT_FALSE(AtomicFile::ComputerName().empty());
    EXPECT_EQ(AtomicFile::ComputerName().find_first_not_of(
                  "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_"),
              std::string::npos)
        << AtomicFile::ComputerName();
}

// Two workstations share a data folder. A start on one deletes what crashed writes of its own
// left, but not the other's temporary files: their process numbers tell nothing here, so the
// other's save that is writing goes on, and only a file of the other's that is a day old goes.
TEST(AtomicFile, StartLeavesAnotherComputersWritesAlone)
{
    PlatformTestFolder folder;
    const fs::path settings = folder / "qalo.ini";
    PlatformTestFolder::Put(settings, "old");
    // No system gives a process this number: here it names one that ended.
    const std::string ended = "999999999";

    std::unique_ptr<AtomicFile> save;
    {
        PlayComputer b("ws-b");
        save = std::make_unique<AtomicFile>(settings);
        ASSERT_TRUE(save->Open());
        ASSERT_TRUE(save->Write("from ws-b"));
    }
    const fs::path running = folder / (".data.db.tmp-ws-b-" + ended + "-0");
    const fs::path dayOld = folder / (".data.db.tmp-ws-b-" + ended + "-1");
    const fs::path ownLeftover = folder / (".data.db.tmp-ws-a-" + ended + "-0");
    PlatformTestFolder::Put(running, "ws-b writing");
    PlatformTestFolder::Put(dayOld, "ws-b crashed yesterday");
    fs::last_write_time(dayOld, fs::file_time_type::clock::now() - std::chrono::hours(25));
    PlatformTestFolder::Put(ownLeftover, "ws-a crashed");

    {
        PlayComputer a("ws-a");
        EXPECT_EQ(AtomicFile::RemoveLeftovers(folder.Path()), 2);
    }
    EXPECT_TRUE(fs::exists(running));
    EXPECT_FALSE(fs::exists(dayOld));
    EXPECT_FALSE(fs::exists(ownLeftover));
    std::string why;
    EXPECT_TRUE(save->Commit(&why)) << why;
    EXPECT_EQ(PlatformTestFolder::Get(settings), "from ws-b");
}
