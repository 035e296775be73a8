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
// of the catalogue matches nothing), and a record without a material ID is left alone.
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

    // The material ID of a definition text: part 0 of its second group.
    static std::string MaterialId(const std::string& definition);

    // Runs the reconciliation for the rows (in list order). save is called when records
    // changed; the catalogue is then replaced atomically when definitions are to be added.
    static Result Run(CRecordList& list, std::vector<int> rows, const std::filesystem::path& dataFolder,
                      const std::function<bool()>& save, FileOps& ops);

    // The catalogue's bytes with the definitions inserted before its "DATA_STOP" line; every
    // other line is kept as it was, ended by CR LF. Without a stop line nothing is inserted.
    static std::string InsertDefinitions(const std::string& catalog, const std::vector<std::string>& definitions);
};
