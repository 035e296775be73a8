#pragma once

#include <filesystem>
#include <string>

// A new data folder chosen by its "data.db" in the general settings; it takes effect at the
// next start through "datapfad.dat" in the program folder.
class DataFolderChoice
{
public:
    // The folder of the chosen store; "" when it changes nothing: the same folder as now, or
    // a file directly in a root (a drive or "/"), which is never a plant's data folder.
    static std::string FolderOfChosenStore(const std::string& chosenFile, const std::string& currentFolder);
    // Writes the folder and a line break as "datapfad.dat", replacing it whole.
    static bool WritePointerFile(const std::filesystem::path& programFolder, const std::string& folder,
                                 std::string* error = nullptr);
};
