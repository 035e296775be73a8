#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starting the companion programs and other tools without waiting for them. Programs are
// found in our own folder first ("grano.exe" means "grano" there). Every started program
// is reaped when it ends, so none is left behind as a zombie.

// Starts the command line program + " " + arguments (trailing blanks removed; double quotes
// group words) and returns at once. False when it could not be started; nothing is shown.
bool StartProcess(const std::string& program, const std::string& arguments, pid_t* pid = nullptr);

// Starts program with the words of arguments (none when it is empty). When it cannot be
// started, a message with the error number is shown and the result is false.
bool StartProgram(const std::string& program, const std::string& arguments, pid_t* pid = nullptr);

// The words of a command line: split at blanks and tabs; a pair of double quotes groups
// words and is removed.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Reaps the started programs that have ended (called by every start and by the main loop).
void ReapStartedPrograms();

// Whether a program started here still runs; false once it has ended (it is reaped then).
bool IsStartedProgramRunning(pid_t pid);
