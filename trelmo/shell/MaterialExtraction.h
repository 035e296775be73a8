#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CRecordList;
class FileOps;

// Reconciles the material copies of selected records with the material catalogue: a record
// whose material is in the catalogue with another definition takes the catalogue's, and a
// material missing from the catalogue is added to it from the first record that has it.
// Railway materials are never added. Only definition lines count (a caption or an empty line
// of the catalogue matches nothing), and a record without a material ID is left alone. A
// damaged catalogue line never replaces a record's definition, nor is its ID added again.
class MaterialExtraction
{
public:
    struct Result
    {
        std::vector<int> changedRows; // records that took the catalogue's definition
        int added = 0;                // definitions written to the catalogue
        bool catalogRead = false;
        std::string error; // why the catalogue could not be read or written (the file and the reason)
    };

    // Runs the reconciliation for the rows (in list order). save is called when records
    // changed; the catalogue is then replaced atomically when definitions are to be added.
    static Result Run(CRecordList& list, std::vector<int> rows, const std::filesystem::path& dataFolder,
                      const std::function<bool()>& save, FileOps& ops);
};
