#pragma once

#include <filesystem>
#include <string>

// What became of the grading the sieve analysis saved last, read from the data folder at the
// moment the user is told (its report reached no main program): a main program may have taken
// it meanwhile, at its start, a hand-over or its close, or kept it aside under another name.
struct SavedGradingFate
{
    enum class Kind {
        InFile, // the transfer file still holds it as saved: the next main program takes it
        KeptAs, // a main program kept it beside the transfer file under another name
        Taken,  // the transfer file holds it no longer: a main program took it
    };
    Kind kind = Kind::InFile;
    // The file that holds it now (InFile, KeptAs).
    std::filesystem::path where;

    // saved: the bytes the sieve analysis wrote last into the transfer file; unknown (empty),
    // the grading counts as still in the file.
    static SavedGradingFate Of(const std::filesystem::path& transferPath, const std::string& saved);
};
