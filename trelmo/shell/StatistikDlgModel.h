#pragma once

#include "common/IsoWeek.h"

#include <filesystem>
#include <string>
#include <vector>

// What the statistics dialog shows and returns: the preset texts of the command, the period,
// the customers of the customer file and the sieving kind, and from them the statistics
// filter "M|key|operator|plant|from|to|0|0|0|customer|T/N/empty|" (or "T|12|...").
class CStatistikDlgModel
{
public:
    enum Sieving { AllSievings = 0, DrySieving = 1, WetSieving = 2 };

    // Preset by the command.
    std::string OperatorPlant; // operator|operator number|plant|plant number
    std::string MaterialKey;
    std::string MaterialText;
    std::string TowerText;
    std::string FirstDay; // "yyyymmdd"; another length is ignored
    std::string LastDay;
    bool TestKindsNotAsked = true;
    bool MaterialMode = false;

    // The dialog's state.
    CivilDate First;
    CivilDate Last;
    int Sieving = AllSievings;
    int CustomerIndex = 0; // 0: no restriction, k: the k-th customer of the file
    std::vector<std::string> CustomerIds;
    std::vector<std::string> CustomerNames;

    // Both dates today, then the preset days where they have eight characters.
    void Init(const CivilDate& today);
    // The customers of "kunden.dat" with an ID, in file order; false when the file cannot be read.
    bool LoadCustomers(const std::filesystem::path& dataFolder);

    // " operator (number) / plant (number)".
    std::string OperatorPlantText() const;
    // After a change of one date the other follows, so that the first is never later.
    void FirstChanged();
    void LastChanged();
    // "Der Zeitraum umfasst n Tag(e)", or "w. KW" for a week from Monday to Sunday.
    std::string PeriodText() const;
    // Takes the week that begins on the Monday.
    void TakeWeek(const CivilDate& monday);

    std::string Filter() const;

    static std::string Compact(const CivilDate& date);
    // "yyyymmdd" as a date; false for another length or no valid date.
    static bool ParseCompact(const std::string& text, CivilDate& date);
};
