// The main program with its data folder on a nearly full file system: the daily backup that
// cannot be written is reported, a save that fails is retried once in the unattended mode and
// then given up, and SIGTERM ends the program within seconds, leaving data.db as it was and
// no lock behind.
#include "tests/support/TestFolder.h"
#include "TrelmoRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Whether this machine lets a test mount a small file system of its own (a tmpfs in a user
// and mount namespace).
bool CanMountSmallFileSystem(const fs::path& where)
{
    fs::create_directories(where);
    const std::string probe =
        "unshare -Urm sh -c " + Quoted("mount -t tmpfs -o size=64k tmpfs " + where.string()) + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

} // namespace

TEST(TrelmoFullDisk, FailedBackupIsReportedAndSigtermEndsAFailingSave)
{
    const TestFolder folder("e2e-full");
    const fs::path& root = folder.Path();
    if (!CanMountSmallFileSystem(root / "probe"))
        GTEST_SKIP() << "no user namespaces here to mount a small file system";

    TrelmoInstallation inst(root / "inst");
    // The sample data are staged beside the data folder, which becomes a tmpfs with room for
    // them and little more: the daily backup (a copy of data.db) and a save do not fit.
    const fs::path stage = root / "stage";
    fs::rename(inst.Data(), stage);
    fs::create_directories(inst.Data());
    const fs::path out = root / "out";
    fs::create_directories(out);
    const std::string original = TestFolder::Get(stage / "data.db");
    const fs::path pidFile = root / "trelmo.pid";
    const std::string script = "set -e; used=$(du -sk " + Quoted(stage)
        + " | cut -f1); "
          "mount -t tmpfs -o size=$((used + 48))k tmpfs "
        + Quoted(inst.Data())
        + "; "
          "cp -a "
        + Quoted(stage) + "/. " + Quoted(inst.Data()) + "/; " + Quoted(inst.Program()) + " & echo $! > "
        + Quoted(pidFile)
        + "; "
          "set +e; wait $!; code=$?; cp -a "
        + Quoted(inst.Data()) + "/. " + Quoted(out) + "/; exit $code";

    TrelmoProcess run("/usr/bin/unshare", root / "session", root / "run.err", {{"QALO_AUTOCLOSE_MS", "2000"}},
                      {"-Urm", "sh", "-c", script});
    ASSERT_TRUE(run.Started());
    // The start says once that the backup failed; the window then closes itself, the save
    // fails, is retried once and given up, and the program stays open with its records.
    ASSERT_TRUE(WaitUntil([&] { return Count(run.ErrorOutput(), "data.db.01") > 0 || !run.Running(); }))
        << run.ErrorOutput();
    ASSERT_TRUE(WaitUntil([&] {
        return Count(run.ErrorOutput(), "Datensätze konnten nicht gespeichert") >= 2 || !run.Running();
    })) << run.ErrorOutput();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(run.Running()) << run.ErrorOutput();
    const std::string log = run.ErrorOutput();
    EXPECT_EQ(Count(log, "Datensätze konnten nicht gespeichert"), 2) << log;
    EXPECT_EQ(Count(log, "Sicherung"), 1) << log;

    int pid = 0;
    std::istringstream(TestFolder::Get(pidFile)) >> pid;
    ASSERT_GT(pid, 0);
    const auto start = std::chrono::steady_clock::now();
    ::kill(pid, SIGTERM);
    const int code = run.WaitForExit(std::chrono::seconds(30));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_NE(code, 0) << run.ErrorOutput();
    EXPECT_NE(code, -1) << "did not end";
    const std::string errors = run.ErrorOutput();
    EXPECT_NE(errors.find("not saved"), std::string::npos) << errors;

    // Nothing was lost, nothing is left behind.
    EXPECT_EQ(TestFolder::Get(out / "data.db"), original);
    EXPECT_FALSE(fs::exists(out / "lock.lck"));
    EXPECT_FALSE(fs::exists(out / "data.db.01"));
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.size() > 5 && name.compare(name.size() - 5, 5, ".lock") == 0) << name;
        EXPECT_NE(name.rfind(".data", 0), 0u) << name << " (a temporary file)";
    }
}
