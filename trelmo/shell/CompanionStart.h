#pragma once

#include <filesystem>
#include <string>

// Starts a companion program of the suite ("pordex", "brenlo") from our own folder without
// waiting for it. A program that is not in the folder (not shipped with this installation)
// is named in a message instead of a bare start error. The material-definition program's
// failed start is reported with its error number; the statistics program's is not. A file,
// when given, is handed over on the command line; a statistics program that runs already
// gets it from its second start and opens it.
bool StartCompanion(const std::string& program, const std::filesystem::path& file = {});

// Whether the companion is in the program folder.
bool CompanionExists(const std::string& program);
