#pragma once

#include "brenlo/Statistik.h"

#include <filesystem>
#include <string>

// One opened statistics file. The program never writes statistics files: what it computes
// lives in the key map of this document only.
class CBrenloDoc
{
public:
    // Band heights of the printout, 1/100 mm.
    static constexpr int kHeaderBand = 3000;
    static constexpr int kHeadBand = 1200;
    static constexpr int kStatisticsBand = 2600;
    static constexpr int kRowHeight = 400;

    // Reads the whole file. False with the message to show when the file cannot be read or
    // is no statistics file; then the document stays empty. A file that was cut off before
    // its end mark or comes from another format version opens, and warning tells why its
    // listing may be incomplete ("" otherwise).
    bool Open(const std::filesystem::path& path, std::string& message, std::string& warning);
    // The same from the file's bytes (cp1252).
    bool Load(const std::string& bytes, const std::string& shownPath, std::string& message, std::string& warning);

    const CStatistik& Statistik() const { return m_statistik; }
    CStatistik& Statistik() { return m_statistik; }
    // The file name without its folder and extension: the title of the child window.
    const std::string& GetTitle() const { return m_title; }
    const std::filesystem::path& GetPath() const { return m_path; }

    bool m_printStatistics = true;
    bool m_printChart = false;

private:
    CStatistik m_statistik;
    std::string m_title;
    std::filesystem::path m_path;
};
