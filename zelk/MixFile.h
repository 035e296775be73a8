#pragma once

#include "zelk/Material.h"
#include "zelk/MixLineLayout.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

class FileOps;

// One mix as its ".qlm" file holds it: "KEY=[value]" lines in the Windows code page.
class CMixFile
{
public:
    static constexpr int kMaxMaterials = 20;
    static constexpr const char* kDefaultTower = "90.0;63.0;56.0;45.0;31.5;22.4;16.0;11.2;8.0;5.0;2.0;0.25;0.063;0.02";

    enum class ReadResult {
        Read,       // a mix file; lines it could not take are in Dropped()
        Unreadable, // missing or not readable
        NotAMix,    // readable, but not one line of it is a mix entry
    };

    // The state before a file is read: every option at its default.
    void SetDefaults();

    // Applies the lines by the reader rules (keys with their "="; a line is tried against
    // every key). Lines that hold something but are not taken are collected in Dropped().
    void ReadLines(const std::vector<std::string>& lines);

    // The file's lines in the writer's order. requirementText is the chosen requirement's
    // display text ("" when none) for the mix-file manager's summary.
    std::vector<std::string> WriteLines(const std::string& requirementText) const;

    // Reads the file (cp1252) into this mix. Unless Read, the mix is left empty with its
    // option texts empty, as a mix read from nothing.
    ReadResult Load(const std::filesystem::path& path, std::string* error = nullptr);

    // Replaces the file at path completely or not at all. Both writers leave the system's
    // error number in errno when they fail.
    static bool Save(const std::filesystem::path& path, const std::vector<std::string>& lines, std::string* error,
                     FileOps& ops);
    // Writes a new file "<stamp>.qlm" into folder (created when missing), never over an
    // existing one: a stamp in use takes the next second's.
    static bool SaveNew(const std::filesystem::path& folder, std::time_t now, const std::vector<std::string>& lines,
                        std::filesystem::path& written, std::string* error, FileOps& ops);

    // "dd.mm.20yy" from the creation stamp "yymmdd..."; empty when the stamp is too short to
    // hold a date, rather than a date made of dots.
    static std::string ListDate(const std::string& created);

    const std::vector<std::string>& Dropped() const { return m_dropped; }

    std::string designation;
    std::string tower;
    std::string requirementLine;
    std::string materialRecord;
    std::string targetCurves;
    std::string created;
    std::string headerLeft;
    std::string headerRight;
    std::string printAllCurves;
    std::string printMaterialTable;
    std::string printFilePath;
    std::string printLogo;
    int wideAxis = 0;
    int passingDecimals = 0;
    std::string remark;
    int withoutMixture = 0;
    MixLineLayout layouts[kMaxMaterials];
    std::vector<CMaterial> materials;

private:
    std::vector<std::string> m_dropped;
    int m_taken = 0;
};
