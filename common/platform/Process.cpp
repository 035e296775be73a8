/*
 * Launches child programs with posix_spawn, waits for them, and can feed one input text and
 * collect its output under a time limit. Start and Run both go through Spawn, which resolves the
 * program name, builds the argument array and returns the pid. A pid from Start stays with the
 * caller until Wait or Poll has reaped it, while Run does its own reaping through these two.
 * Failures come back as a result value with a text in the optional error string.
 */
#include "common/platform/Process.h"

#include "common/platform/ErrorText.h"

#include "common/platform/SystemInfo.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The regular-file test matters because directories usually carry the execute bit too and would
// pass access alone.
bool IsExecutableFile(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// An exit status of 3 gives 3, and a child ended by SIGKILL (9) gives 128 + 9 = 137. A program
// that itself exits with 137 gives the same number, so the two cannot be told apart afterwards.
int DecodeStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// The array holds pointers into executable and args, so both must stay alive and unchanged while
// it is in use. The closing null pointer is how posix_spawn finds the end.
std::vector<char*> MakeArgv(const std::string& executable, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// posix_spawn, or posix_spawnp for a bare name left to the search path.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions,
            std::string* error)
{
    fs::path folder;
    SystemInfo::ProgramFolder(folder);
    const std::string executable = Process::ResolveProgram(program, folder);
    std::vector<char*> argv = MakeArgv(executable, args);
    pid_t pid = -1;
    // ResolveProgram leaves a name without '/' only when the search path is to decide, so the
    // slash alone selects the call.
    const bool searchPath = executable.find('/') == std::string::npos;
    const int rc = searchPath ? ::posix_spawnp(&pid, executable.c_str(), actions, nullptr, argv.data(), environ)
                              : ::posix_spawn(&pid, executable.c_str(), actions, nullptr, argv.data(), environ);
    // The posix_spawn functions return the error number instead of reporting it through errno,
    // hence rc goes into the text.
    if (rc != 0) {
        Fail(error, "Cannot start \"" + executable + "\": " + ErrnoText(rc));
        return -1;
    }
    return pid;
}

} // namespace

// With the folder /opt/x, "Grano.EXE" becomes "/opt/x/Grano", while "ls" becomes "/opt/x/ls" if
// that is an executable file and otherwise stays "ls".
std::string Process::ResolveProgram(const std::string& program, const fs::path& programFolder)
{
    if (program.find('/') != std::string::npos)
        return program;
    std::string name = program;
    bool windowsName = false;
    // Longer than four characters, so that a name consisting only of ".exe" is not cut down to
    // nothing.
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        for (char& c : ext)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ext == ".exe") {
            name.resize(name.size() - 4);
            windowsName = true;
        }
    }
    // The "./" puts a slash into the name, which keeps Spawn from looking for a companion on the
    // search path.
    if (programFolder.empty())
        return windowsName ? "./" + name : name;
    const fs::path inFolder = programFolder / name;
    // A companion gets its folder path even if the file is absent; starting it then fails rather
    // than running a namesake from elsewhere.
    if (windowsName || IsExecutableFile(inFolder))
        return inFolder.string();
    return name;
}

pid_t Process::Start(const std::string& program, const std::vector<std::string>& args, std::string* error)
{
    return Spawn(program, args, nullptr, error);
}

bool Process::Wait(pid_t pid, int* exitCode, std::string* error)
{
    int status = 0;
    pid_t rc;
    // A signal handled by this program can interrupt waitpid while the child still runs, so that
    // case just waits again.
    do {
        rc = ::waitpid(pid, &status, 0);
    } while (rc < 0 && errno == EINTR);
    if (rc != pid)
        return Fail(error, "Cannot wait for process " + std::to_string(pid) + ": " + ErrnoText(errno));
    if (exitCode)
        *exitCode = DecodeStatus(status);
    return true;
}

// After Exited the pid is used up: the system may give it to another process, so it must not be
// polled, waited for or killed again.
Process::State Process::Poll(pid_t pid, int* exitCode, std::string* error)
{
    int status = 0;
    const pid_t rc = ::waitpid(pid, &status, WNOHANG);
    if (rc == 0)
        return State::Running;
    if (rc != pid) {
        Fail(error, "Cannot watch process " + std::to_string(pid) + ": " + ErrnoText(errno));
        return State::Failed;
    }
    if (exitCode)
        *exitCode = DecodeStatus(status);
    return State::Exited;
}

// Writing and reading alternate in one poll loop, because a child blocked on a full output pipe
// would stop reading its input. Output read before a failure stays in output.
bool Process::Run(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                  std::string& output, int timeoutMs, int* exitCode, std::string* error)
{
    output.clear();
    // A socket for the input, so that writing to a child that stopped reading gives EPIPE
    // (MSG_NOSIGNAL) instead of a SIGPIPE that would end this program.
    int inPair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inPair) != 0)
        return Fail(error, "Cannot create a pipe: " + ErrnoText(errno));
    int outPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
        // Kept aside because the close calls may overwrite errno.
        const int err = errno;
        ::close(inPair[0]);
        ::close(inPair[1]);
        return Fail(error, "Cannot create a pipe: " + ErrnoText(err));
    }
    ::shutdown(inPair[1], SHUT_RD);

    // dup2 clears close-on-exec on the copies, so the child keeps these ends only as descriptors 0
    // and 1.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, inPair[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    // The child's ends are closed here right after the start. With its own copy of the write end
    // open, this program would never see the end of the output.
    const pid_t pid = Spawn(program, args, &actions, error);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(inPair[0]);
    ::close(outPipe[1]);
    if (pid < 0) {
        ::close(inPair[1]);
        ::close(outPipe[0]);
        return false;
    }

    int inFd = inPair[1];
    const int outFd = outPipe[0];
    ::fcntl(inFd, F_SETFL, ::fcntl(inFd, F_GETFL) | O_NONBLOCK);
    size_t written = 0;
    // With nothing to send, closing at once gives the child an immediate end of input.
    if (input.empty()) {
        ::close(inFd);
        inFd = -1;
    }
    std::string failure;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool outOpen = true;
    while (outOpen && failure.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The duration is cut to whole milliseconds, so less than one left counts as expired.
        if (left.count() <= 0) {
            failure = "\"" + program + "\" did not finish within " + std::to_string(timeoutMs) + " ms";
            break;
        }
        pollfd fds[2] = {{outFd, POLLIN, 0}, {inFd, POLLOUT, 0}};
        // When poll times out, no event bits are set, and the next round ends at the deadline
        // check.
        const int n = ::poll(fds, inFd >= 0 ? 2 : 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failure = "Cannot talk to \"" + program + "\": " + ErrnoText(errno);
            break;
        }
        if (inFd >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t w = ::send(inFd, input.data() + written, input.size() - written, MSG_NOSIGNAL);
            if (w > 0)
                written += static_cast<size_t>(w);
            // A child that ends without reading all of its input is not an error here;
            // its exit code tells.
            if (written == input.size() || (w < 0 && errno != EAGAIN && errno != EINTR)) {
                ::close(inFd);
                inFd = -1;
            }
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[65536];
            const ssize_t r = ::read(outFd, buffer, sizeof buffer);
            if (r > 0) {
                output.append(buffer, static_cast<size_t>(r));
                // Tested after appending, so output can exceed the limit by up to one buffer.
                if (output.size() > kMaxOutput)
                    failure = "\"" + program + "\" wrote more output than accepted";
            } else if (r == 0) {
                outOpen = false;
            } else if (errno != EINTR && errno != EAGAIN) {
                failure = "Cannot read the output of \"" + program + "\": " + ErrnoText(errno);
            }
        }
    }
    if (inFd >= 0)
        ::close(inFd);
    ::close(outFd);

    if (!failure.empty()) {
        ::kill(pid, SIGKILL);
        // Reaps the killed child so that no zombie remains; no error string is passed, as the
        // failure text is already made.
        Wait(pid);
        return Fail(error, failure);
    }
    // The output is closed; the child may still be busy ending. Wait within what is left.
    int code = -1;
    for (;;) {
        const State state = Poll(pid, &code, error);
        if (state == State::Exited)
            break;
        if (state == State::Failed)
            return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            Wait(pid);
            return Fail(error, "\"" + program + "\" did not finish within " + std::to_string(timeoutMs) + " ms");
        }
        ::usleep(2000);
    }
    // Set before the code is judged, so a caller also gets a nonzero code although Run returns
    // false.
    if (exitCode)
        *exitCode = code;
    if (code != 0)
        return Fail(error, "\"" + program + "\" ended with exit code " + std::to_string(code));
    return true;
}
