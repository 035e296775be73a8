#pragma once

#include <ctime>
#include <filesystem>

// A data file that the programs write in cp1252 and another program saved as UTF-8 (an editor,
// a copy tool; DataFileEncoding decides): its readers take it as UTF-8, so that the texts are
// right, and the next save writes cp1252 again. Before that, the file is kept byte for byte
// beside itself, as a damaged store is (CDamagedStoreCopy), and the user is told which file.
class CReencodedFile
{
public:
    // What the caller does when no copy can be made, as the message says: the main program's
    // start ends (the record store), or the file is left as it is (the customer file).
    enum class IfNotKept { EndProgram, LeaveFile };

    // Keeps the copy and tells the user, naming the file and its copy. False when no copy could
    // be made: the message then says so, and the caller must not write over the file.
    static bool Tell(const std::filesystem::path& file, IfNotKept ifNotKept, std::time_t now = std::time(nullptr));
};
