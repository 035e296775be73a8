/*
 * Maps the print switches to integer keys of one settings section and back. Load and Save must use
 * the same key names, and PrintKey builds the numbered ones for both.
 */
#include "common/StatisticsPrintSettings.h"

#include "common/platform/ProfileFile.h"

#include <cstdio>
#include <vector>

namespace {

const char* const kSection = "Statistiken";

// Two digits with a leading zero: index 3 gives "Print03".
std::string PrintKey(size_t i)
{
    char key[16];
    std::snprintf(key, sizeof key, "Print%02d", static_cast<int>(i));
    return key;
}

} // namespace

void StatisticsPrintSettings::Load(const std::filesystem::path& file)
{
    // A fresh record supplies the defaults, so a missing key doesn't keep the value this object
    // held before.
    const StatisticsPrintSettings defaults;
    CompanyLogo = ProfileFile::GetInt(file, kSection, "firmenlogodrucken", 0) != 0;
    ComplianceShare = ProfileFile::GetInt(file, kSection, "statistikdruck", 0) != 0;
    EmptyColumns = ProfileFile::GetInt(file, kSection, "PrintEmpty", 0) != 0;
    for (size_t i = 0; i < Print.size(); ++i)
        Print[i] = ProfileFile::GetInt(file, kSection, PrintKey(i), defaults.Print[i] ? 1 : 0) != 0;
}

bool StatisticsPrintSettings::Save(const std::filesystem::path& file, std::string* error) const
{
    // Collected first and handed over in a single call, so the file is written once.
    std::vector<ProfileFile::Entry> entries = {
        {kSection, "firmenlogodrucken", CompanyLogo ? "1" : "0"},
        {kSection, "statistikdruck", ComplianceShare ? "1" : "0"},
        {kSection, "PrintEmpty", EmptyColumns ? "1" : "0"},
    };
    for (size_t i = 0; i < Print.size(); ++i)
        entries.push_back({kSection, PrintKey(i), Print[i] ? "1" : "0"});
    return ProfileFile::WriteStrings(file, entries, error);
}
