/*
 * Moves the four defaults for new records between the struct and the settings file; Load and Save
 * use the same section and key names, so a saved value is found again by the next Load.
 */
#include "trelmo/shell/NewTestSettings.h"

#include "common/platform/ProfileFile.h"

void NewTestSettings::Load(const std::filesystem::path& file)
{
    CurveKind = ProfileFile::GetInt(file, "Siebungen", "defaultKurvenverlauf", 0);
    DryWet = ProfileFile::GetInt(file, "Siebungen", "defaultTrockenNass", 0);
    RunningTotals = ProfileFile::GetInt(file, "Siebungen", "defaultSummenmodus", 0);
    // The fallback is 1 here but 0 for the three above, the same values the members start with.
    CrushedMode = ProfileFile::GetInt(file, "Bruchflaechigkeit", "BrechnungModus", 1);
}

bool NewTestSettings::Save(const std::filesystem::path& file, std::string* error) const
{
    return ProfileFile::WriteStrings(file,
                                     {{"Siebungen", "defaultKurvenverlauf", std::to_string(CurveKind)},
                                      {"Siebungen", "defaultTrockenNass", std::to_string(DryWet)},
                                      {"Siebungen", "defaultSummenmodus", std::to_string(RunningTotals)},
                                      {"Bruchflaechigkeit", "BrechnungModus", std::to_string(CrushedMode)}},
                                     error);
}
