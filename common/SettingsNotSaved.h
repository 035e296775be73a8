#pragma once

#include <filesystem>
#include <string>

// The message for a settings file that could not be written: what failed, the file, and why
// in the user's language. err is the error number the write left; detail is its own text,
// shown only for a cause the programs have no words for.
std::string SettingsNotSavedText(const std::filesystem::path& settingsFile, int err, const std::string& detail);
