#pragma once

// Runs the real main program for a test: an installation folder of its own (the program and
// a copy of the sample data folder beside it), its own per-user folders, offscreen, and every
// wait bounded so that no test can hang.

#include "tests/support/HangLimit.h"
#include "tests/support/SampleData.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class TrelmoInstallation
{
public:
    // Program folder with the program (by default the main program as it is shipped) and its
    // data folder, runtime and config folders.
    explicit TrelmoInstallation(const std::filesystem::path& root, const std::filesystem::path& program = QALO_TRELMO)
        : m_root(root)
    {
        namespace fs = std::filesystem;
        fs::create_directories(Program().parent_path());
        std::error_code ec;
        // A hard link keeps /proc/self/exe inside this folder; a copy where that is not possible.
        fs::create_hard_link(program, Program(), ec);
        if (ec)
            fs::copy_file(program, Program(), fs::copy_options::overwrite_existing);
        CopySampleData(Data());
    }

    std::filesystem::path Program() const { return m_root / "bin" / "trelmo"; }
    std::filesystem::path Data() const { return m_root / "bin" / "data"; }
    std::filesystem::path Lock() const { return Data() / "lock.lck"; }

    // The plant's identity beside the program, which the plant edition reads at its start.
    void WritePlantIdentity() const
    {
        std::ofstream(Program().parent_path() / "werk.dat", std::ios::binary)
            << "12\r\nRheinkies Baustoffe GmbH\r\n3\r\nKieswerk Rheinau\r\n";
    }

private:
    std::filesystem::path m_root;
};

class TrelmoProcess
{
public:
    // Starts the program; extra holds environment variables to set (an empty value unsets).
    // args follow the program on its command line.
    TrelmoProcess(const std::filesystem::path& program, const std::filesystem::path& session,
                  const std::filesystem::path& errorFile, const std::map<std::string, std::string>& extra = {},
                  const std::vector<std::string>& args = {})
        : m_errorFile(errorFile)
    {
        namespace fs = std::filesystem;
        fs::create_directories(session / "run");
        fs::permissions(session / "run", fs::perms::owner_all);
        fs::create_directories(session / "config");
        std::map<std::string, std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const size_t eq = entry.find('=');
            if (eq != std::string::npos)
                env[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        env["QT_QPA_PLATFORM"] = "offscreen";
        env["XDG_RUNTIME_DIR"] = (session / "run").string();
        env["XDG_CONFIG_HOME"] = (session / "config").string();
        env["DISPLAY"] = ":qalo-e2e";
        env.erase("WAYLAND_DISPLAY");
        env.erase("QALO_AUTOCLOSE_MS");
        for (const auto& [key, value] : extra) {
            if (value.empty())
                env.erase(key);
            else
                env[key] = value;
        }
        std::vector<std::string> entries;
        for (const auto& [key, value] : env)
            entries.push_back(key + "=" + value);
        std::vector<char*> envp;
        for (std::string& entry : entries)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        const std::string path = program.string();
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~TrelmoProcess()
    {
        if (m_pid > 0 && !m_done) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    bool Started() const { return m_pid > 0; }

    // The exit code, or -1 when the program did not end in time (it is killed then).
    int WaitForExit(std::chrono::seconds limit = hang::kLimit)
    {
        // Without a child, waitpid and kill of pid -1 would reach every process of the user.
        if (m_pid <= 0)
            return -1;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!m_done && std::chrono::steady_clock::now() < end) {
            int status = 0;
            const pid_t rc = ::waitpid(m_pid, &status, WNOHANG);
            if (rc == m_pid) {
                m_done = true;
                m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!m_done) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_done = true;
            m_exit = -1;
        }
        return m_exit;
    }

    bool Running()
    {
        if (m_pid <= 0 || m_done)
            return false;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_done = true;
            m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return !m_done;
    }

    // Asks the program to close as a user would.
    void Terminate()
    {
        if (m_pid > 0 && !m_done)
            ::kill(m_pid, SIGTERM);
    }

    std::string ErrorOutput() const
    {
        std::ifstream in(m_errorFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    pid_t m_pid = -1;
    bool m_done = false;
    int m_exit = -1;
    std::filesystem::path m_errorFile;
};

// What a scripted run of the program left behind.
struct ScriptRun
{
    int exit = -1; // -1 when the program did not start or did not end in time
    std::string errors;
};

// Runs the installation's program with the script (QALO_SCRIPT) until it ends; its session
// folders and error output under root.
inline ScriptRun RunScript(const TrelmoInstallation& inst, const std::filesystem::path& root, const std::string& script)
{
    TrelmoProcess process(inst.Program(), root / "session", root / "run.err", {{"QALO_SCRIPT", script}});
    ScriptRun run;
    EXPECT_TRUE(process.Started()) << inst.Program();
    run.exit = process.WaitForExit();
    run.errors = process.ErrorOutput();
    return run;
}

// Waits until the condition holds; false when it did not within the limit.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::seconds limit = hang::kLimit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}
