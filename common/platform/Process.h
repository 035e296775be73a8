#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// Starting other programs without a shell: the companions of the suite (named Windows-style,
// "grano.exe"), helper tools, and programs fed through their standard input.
class Process
{
public:
    enum class State { Running, Exited, Failed };

    // The executable to run for a program name: a path with '/' as is; "name.exe" (any case)
    // is "name" in the program folder; a bare name is taken from the program folder when it
    // is there, otherwise it is left for the search path.
    static std::string ResolveProgram(const std::string& program, const std::filesystem::path& programFolder);

    // Starts the program (resolved against our own folder) with these arguments, not waiting.
    // Returns its pid, or -1 with the error text. The caller reaps it with Wait or Poll.
    static pid_t Start(const std::string& program, const std::vector<std::string>& args, std::string* error = nullptr);
    // Blocks until the child ends. exitCode: its exit status, or 128 + signal number.
    static bool Wait(pid_t pid, int* exitCode = nullptr, std::string* error = nullptr);
    // Does not block: Running, Exited (child reaped, exitCode set), or Failed (not our child).
    static State Poll(pid_t pid, int* exitCode = nullptr, std::string* error = nullptr);

    // Runs the program with input on its standard input and collects its standard output.
    // Killed when it is not done within timeoutMs. True only when it ended with exit code 0;
    // exitCode tells the code when it ended.
    static bool Run(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                    std::string& output, int timeoutMs, int* exitCode = nullptr, std::string* error = nullptr);

    // Output beyond this is an error rather than memory exhaustion.
    static constexpr size_t kMaxOutput = 64u * 1024 * 1024;
};
