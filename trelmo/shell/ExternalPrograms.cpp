/*
 * Starts other programs without waiting and remembers the process IDs still to be reaped. Both
 * start functions go through Launch, which first sweeps out ended programs and then adds the new
 * one to a shared set. An ID leaves the set once a poll no longer reports it as running, in the
 * sweep or in the query for a single program. The set has no lock, so callers must keep to one
 * thread.
 */
#include "trelmo/shell/ExternalPrograms.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/Process.h"
#include "common/platform/SystemInfo.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kTextCannotStart = 5149;

std::set<pid_t>& Started()
{
    static std::set<pid_t> pids;
    return pids;
}

pid_t Launch(const std::vector<std::string>& words, std::string* error)
{
    ReapStartedPrograms();
    if (words.empty()) {
        if (error)
            *error = "no program named";
        return -1;
    }
    const std::vector<std::string> args(words.begin() + 1, words.end());
    const pid_t pid = Process::Start(words.front(), args, error);
    if (pid > 0)
        Started().insert(pid);
    return pid;
}

// The number a failed start is reported with: why the program file cannot be run, else
// the generic "no such file".
long StartErrorNumber(const std::string& program)
{
    std::filesystem::path folder;
    SystemInfo::ProgramFolder(folder);
    const std::string executable = Process::ResolveProgram(program, folder);
    // Without a slash, stat would look in the current folder.
    if (executable.find('/') == std::string::npos)
        return ENOENT;
    struct stat st
    {
    };
    if (::stat(executable.c_str(), &st) != 0)
        return errno;
    if (::access(executable.c_str(), X_OK) != 0)
        return errno;
    return ENOEXEC;
}

} // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words;
    std::string word;
    // A quote sets this too, so "" gives an empty word; a "b c"d gives the words a and b cd.
    bool inWord = false;
    bool quoted = false;
    for (char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

bool StartProcess(const std::string& program, const std::string& arguments, pid_t* pid)
{
    // The program is split along with its arguments, so a path with blanks needs quotes here;
    // StartProgram takes it whole as one word.
    std::string commandLine = program + " " + arguments;
    // The splitter does not separate at line breaks; one left at the end would stick to the last
    // word.
    while (!commandLine.empty()
           && (commandLine.back() == ' ' || commandLine.back() == '\t' || commandLine.back() == '\r'
               || commandLine.back() == '\n'))
        commandLine.pop_back();
    const pid_t started = Launch(SplitCommandLine(commandLine), nullptr);
    if (pid)
        *pid = started;
    return started > 0;
}

bool StartProgram(const std::string& program, const std::string& arguments, pid_t* pid)
{
    std::vector<std::string> words{program};
    if (!arguments.empty()) {
        const std::vector<std::string> args = SplitCommandLine(arguments);
        words.insert(words.end(), args.begin(), args.end());
    }
    std::string error;
    const pid_t started = Launch(words, &error);
    if (pid)
        *pid = started;
    if (started > 0)
        return true;
    ShowMessage(TranslatedText(kTextCannotStart, "Externes Programm konnte nicht gestartet werden.\nFehler-Nummer:")
                    + " " + std::to_string(StartErrorNumber(program)),
                "qalo", MsgOk);
    return false;
}

void ReapStartedPrograms()
{
    std::set<pid_t>& started = Started();
    for (auto it = started.begin(); it != started.end();) {
        if (Process::Poll(*it) == Process::State::Running)
            ++it;
        else
            it = started.erase(it);
    }
}

bool IsStartedProgramRunning(pid_t pid)
{
    std::set<pid_t>& started = Started();
    // An ID missing from the set was not started here or is already reaped. It is not polled,
    // since the system may have given the number to another process.
    if (started.count(pid) == 0)
        return false;
    if (Process::Poll(pid) == Process::State::Running)
        return true;
    started.erase(pid);
    return false;
}
