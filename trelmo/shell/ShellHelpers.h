#pragma once

#include "common/ProductVersion.h"

#include <ctime>
#include <filesystem>
#include <string>

// Small text and system helpers of the main program that other parts of it call.

// "yyyymmdd" as "yyyy-mm-dd"; any text of another length comes back unchanged.
std::string CompactDateToIsoDate(const std::string& date);

// The build date "dd.mm.yyyy" from a compiler date text ("Jan  7 2025"); year gets the year.
// An unknown month gives month 0.
std::string GetBuildDateText(const char* compilerDate, int& year);
// The same for this program's own build.
std::string GetBuildDateText(int& year);

// The local time formatted with a strftime pattern; "" for an empty pattern or when the
// result does not fit 128 characters.
std::string FormatTimeText(std::time_t time, const std::string& pattern);

// The machine's and the user's names; "" when they cannot be had.
std::string GetComputerNameText();
std::string GetUserNameText();
// The running program's folder; false when it cannot be had.
bool GetProgramFolder(std::filesystem::path& folder);
