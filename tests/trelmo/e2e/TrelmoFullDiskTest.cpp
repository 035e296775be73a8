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
    // A logout waits only so long for a program to end: within a fixed margin of SIGTERM, the
    // failing save given up, however busy the machine (afterwards it is killed).
    constexpr std::chrono::seconds kEndsWithin{10};
    ::kill(pid, SIGTERM);
    const int code = run.WaitForExit(kEndsWithin);
    EXPECT_NE(code, 0) << run.ErrorOutput();
    EXPECT_NE(code, -1) << "did not end within " << kEndsWithin.count() << " s of SIGTERM";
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

// A store read with a record line missing is to be kept under a name of its own before any
// save. On a full disk or a read-only data folder no copy can be made: the start says why and
// ends, with the store as it was and nothing written beside it.
TEST(TrelmoFullDisk, DamagedStoreThatCannotBeKeptEndsTheStart)
{
    const TestFolder folder("e2e-nocopy");
    const fs::path& root = folder.Path();
    if (!CanMountSmallFileSystem(root / "probe"))
        GTEST_SKIP() << "no user namespaces here to mount a small file system";

    const struct
    {
        const char* what;
        // Makes the folder DATA from the staged files in STAGE (shell variables of the script).
        const char* mount;
        const char* reason;
    } cases[] = {
        // Room for the files and little more: the copy of the store does not fit.
        {"full disk",
         "used=$(du -sk \"$STAGE\" | cut -f1); mount -t tmpfs -o size=$((used + 48))k tmpfs \"$DATA\"; "
         "cp -a \"$STAGE\"/. \"$DATA\"/",
         "nicht genug Platz"},
        {"read-only folder",
         "cp -a \"$STAGE\"/. \"$DATA\"/; mount --bind \"$DATA\" \"$DATA\"; "
         "mount -o remount,ro,bind \"$DATA\"",
         "schreibgeschützt"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path base = root / std::to_string(n++);
        TrelmoInstallation inst(base / "inst");
        const fs::path stage = base / "stage";
        fs::rename(inst.Data(), stage);
        fs::create_directories(inst.Data());
        // Line 15 of the fourth record goes.
        const std::string whole = TestFolder::Get(stage / "data.db");
        size_t at = whole.find("DATA_START");
        for (int k = 0; k < 4; ++k)
            at = whole.find("\r\n00~", at + 1);
        const size_t line = whole.find("\r\n15~", at) + 2;
        const std::string damaged = whole.substr(0, line) + whole.substr(whole.find("\r\n", line) + 2);
        TestFolder::Put(stage / "data.db", damaged);
        const fs::path out = base / "out";
        fs::create_directories(out);
        const std::string script = "set -e; STAGE=" + Quoted(stage) + "; DATA=" + Quoted(inst.Data()) + "; " + c.mount
            + "; set +e; " + Quoted(inst.Program()) + "; code=$?; cp -a " + Quoted(inst.Data()) + "/. " + Quoted(out)
            + "/; exit $code";

        // Closes itself after a while, should it go on.
        TrelmoProcess run("/usr/bin/unshare", base / "session", base / "run.err", {{"QALO_AUTOCLOSE_MS", "2000"}},
                          {"-Urm", "sh", "-c", script});
        ASSERT_TRUE(run.Started());
        const int code = run.WaitForExit();
        const std::string log = run.ErrorOutput();
        EXPECT_NE(code, 0) << log;
        EXPECT_NE(code, -1) << "did not end\n" << log;
        EXPECT_EQ(Count(log, "Eine Kopie der Datei kann nicht angelegt werden"), 1) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_NE(log.find("Das Programm wird beendet, damit die Datei nicht überschrieben wird"), std::string::npos)
            << log;

        EXPECT_EQ(TestFolder::Get(out / "data.db"), damaged);
        for (const auto& entry : fs::directory_iterator(out)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
            EXPECT_NE(name.front(), '.') << name << " (a temporary file)";
            EXPECT_NE(name, "data_tmp.db");
            EXPECT_NE(name, "data.db.01");
        }
    }
}
