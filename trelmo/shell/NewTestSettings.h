#pragma once

#include <filesystem>
#include <string>

// The defaults for new records in the settings file: how they are sieved (section
// "Siebungen") and how the crushed-surfaces test is entered ("Bruchflaechigkeit").
struct NewTestSettings
{
    int CurveKind = 0;     // defaultKurvenverlauf: 1 polyline
    int DryWet = 0;        // defaultTrockenNass: 1 wet
    int RunningTotals = 0; // defaultSummenmodus: 1 running totals
    int CrushedMode = 1;   // BrechnungModus: 0 one fraction, 1 several

    void Load(const std::filesystem::path& settingsFile);
    // The four values in one write; false with the reason, the write's error number in errno
    // and the file unchanged.
    bool Save(const std::filesystem::path& settingsFile, std::string* error = nullptr) const;
};
