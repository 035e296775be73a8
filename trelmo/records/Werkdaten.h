#pragma once

#include <map>
#include <string>

// One plant of the installation as the plant selection shows it.
struct WERKDATEN
{
    std::string PlantName;
    std::string PlantNumber;
    std::string OperatorName;
    std::string OperatorNumber;
    std::string DataFolder; // from the plant's path file; empty until one is chosen
    std::string Key;        // names the plant's files and settings keys
    std::string LastOpened; // twelve digits "yyyymmddhhmm", or as stored
    // Column number ("0".."4") to the text that column sorts by.
    std::map<std::string, std::string> SortTexts;

    std::string PlantText() const { return PlantName + " (" + PlantNumber + ")"; }
    std::string OperatorText() const { return OperatorName + " (" + OperatorNumber + ")"; }
};
