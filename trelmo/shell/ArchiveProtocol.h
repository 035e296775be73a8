#pragma once

#include "trelmo/shell/RecordArchive.h"

#include <string>
#include <vector>

// The texts of the archiving and dearchiving protocols, in a fixed-pitch table.
class ArchiveProtocol
{
public:
    // One line per month; footnote tells whether a month was refused because its file exists.
    static std::string ArchiveText(const std::vector<ArchiveLogEntry>& log, bool& footnote);
    static std::string DearchiveText(const std::vector<DearchiveLogEntry>& log);
};
