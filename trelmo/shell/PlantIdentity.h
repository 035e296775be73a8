#pragma once

#include <filesystem>
#include <string>

// Who runs this installation and for which plant: shown in the main window's title, written
// into new records and put in front of their test numbers and record IDs.
struct PlantIdentity
{
    std::string OperatorNumber;
    std::string OperatorName;
    std::string PlantNumber;
    std::string PlantName;

    // "werk.dat" in the program folder: four lines (operator number, operator name, plant
    // number, plant name), cp1252. False with the reason when the file cannot be read; a
    // missing line stays empty.
    bool Read(const std::filesystem::path& file, std::string* error = nullptr);

    static std::filesystem::path FileIn(const std::filesystem::path& programFolder)
    {
        return programFolder / "werk.dat";
    }
};

// The main window's title: with a plant name "qalo <version> - WERKVERSION      Werk: <plant>
// (<no>)      Betreiber: <operator> (<no>)", otherwise "qalo <version> - READER".
std::string FormatMainTitle(const PlantIdentity& plant);

// The main program's name, the caption of every message box it shows without a caption of its
// own: "qalo" for the plant's edition, which may change data, "qalo Reader" for the view-only
// reader.
std::string MainProgramName(bool editGranted);
// The name of the edition running: by the application object's edit permission, the reader's
// when there is none.
std::string MainProgramName();

// The title the main window carries while the sieve-analysis program works on a record; that
// program finds the window by it.
inline constexpr const char* kInactiveMainTitle = "qalo (inactive)";
