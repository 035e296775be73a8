#pragma once

#include "trelmo/records/StoreDamage.h"
#include "trelmo/records/StoreProblem.h"

#include <ctime>
#include <filesystem>
#include <vector>

class CVersuch;
class FileOps;

// What a start read of the store other than whole: the user is told which file and which
// records, and each file concerned is kept byte for byte (CDamagedStoreCopy) before a save
// can write over it.
struct StoreDamageReport
{
    std::filesystem::path store; // "data.db"
    std::filesystem::path temp;  // "data_tmp.db"
    // The records were read from temp because store could not be read (problem says why).
    bool fellBack = false;
    StoreProblem problem;
    StoreDamage storeDamage; // when read from store
    StoreDamage tempDamage;  // when read from temp
    FileOps* ops = nullptr;  // the copies' file operations; the system's when none

    bool Any() const { return fellBack || storeDamage.Any() || tempDamage.Any(); }

    // Keeps the copies and shows the message; the records read are records from from on. False when a copy
    // could not be made: the message then says so, and the start has to end with nothing
    // written.
    bool Tell(const std::vector<CVersuch>& records, std::size_t from, std::time_t now = std::time(nullptr)) const;
};
