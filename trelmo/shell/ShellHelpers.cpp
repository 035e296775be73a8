/*
 * Turns dates and times into display text and wraps the platform's system queries so that callers
 * get plain strings. A name that cannot be had becomes an empty string, while the program folder
 * keeps its success flag.
 */
#include "trelmo/shell/ShellHelpers.h"

#include "common/CompactDate.h"
#include "common/platform/SystemInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string CompactDateToIsoDate(const std::string& date)
{
    return FormatCompactDate(date, CompactDateForm::IsoDateOnly);
}

std::string GetBuildDateText(const char* compilerDate, int& year)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A null date reads as empty text and ends as 00.00.00 with year 0.
    const std::string text = compilerDate ? compilerDate : "";
    int month = 0;
    for (int i = 0; i < 12; ++i) {
        if (text.compare(0, 3, months[i]) == 0) {
            month = i + 1;
            break;
        }
    }
    // Fixed columns: in "Jan  7 2025" the day field starts at 4 and the year at 7. atoi skips the
    // padding blank and stops at the next one, giving 07.01.2025.
    const int day = text.size() > 4 ? std::atoi(text.c_str() + 4) : 0;
    year = text.size() > 7 ? std::atoi(text.c_str() + 7) : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d", day, month, year);
    return buffer;
}

std::string GetBuildDateText(int& year)
{
    return GetBuildDateText(__DATE__, year);
}

std::string FormatTimeText(std::time_t time, const std::string& pattern)
{
    if (pattern.empty())
        return std::string();
    std::tm local{};
    localtime_r(&time, &local);
    char buffer[128];
    const std::size_t n = std::strftime(buffer, sizeof buffer, pattern.c_str(), &local);
    // strftime returns 0 when the result does not fit and leaves the buffer unspecified, so only
    // the n reported characters are taken.
    return std::string(buffer, n);
}

std::string GetComputerNameText()
{
    std::string name;
    return SystemInfo::ComputerName(name) ? name : std::string();
}

std::string GetUserNameText()
{
    std::string name;
    return SystemInfo::UserName(name) ? name : std::string();
}

bool GetProgramFolder(std::filesystem::path& folder)
{
    return SystemInfo::ProgramFolder(folder);
}
