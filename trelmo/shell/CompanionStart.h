#pragma once

#include <string>

// Starts a companion program of the suite ("pordex", "brenlo") from our own folder without
// waiting for it. A program that is not in the folder (not shipped with this installation)
// is named in a message instead of a bare start error. The material-definition program's
// failed start is reported with its error number; the statistics program's is not.
bool StartCompanion(const std::string& program);

// Whether the companion is in the program folder.
bool CompanionExists(const std::string& program);
