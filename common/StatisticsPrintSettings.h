#pragma once

#include <array>
#include <filesystem>
#include <string>

// What the printed statistics show (section "Statistiken" of the settings file), shared by the
// main program's settings and the statistics program.
struct StatisticsPrintSettings
{
    bool CompanyLogo = false;
    bool ComplianceShare = false;
    bool EmptyColumns = false;
    // Mean, standard deviation, coefficient of variation, plant-typical grading, target
    // values, minimum, maximum, range, 5 % and 10 % quantile: keys "Print00" .. "Print09".
    std::array<bool, 10> Print{true, true, true, true, true, true, true, true, false, false};

    // Any non-zero integer counts as true; a missing key gives its default.
    void Load(const std::filesystem::path& settingsFile);
    // All thirteen values as 1 or 0 in one write: false with the reason and the file as it
    // was when it cannot be written (errno then holds the write's error number).
    bool Save(const std::filesystem::path& settingsFile, std::string* error = nullptr) const;
};
