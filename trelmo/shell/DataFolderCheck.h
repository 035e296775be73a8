#pragma once

#include <filesystem>

// The checks and preparations of the data folder that the main program runs at start-up.
class CDataFolderCheck
{
public:
    enum class Offer { NotOffered, Copied, Declined, CopyFailed };

    // The data folder and its "data.db" must be there (otherwise a message, false). Creates
    // the sub-folders stat, zelk, archiv, tmp and ausgabe and makes the files of the data
    // folder, stat, zelk and archiv writable.
    static bool CheckDataFolder(const std::filesystem::path& dataFolder);

    // A category list "Kategorien.db" shipped in the folder "data" beside the program that is
    // larger than the data folder's own (or the data folder has none) is offered for copying.
    static Offer OfferCategoryList(const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder);

    static constexpr const char* kSubFolders[] = {"stat", "zelk", "archiv", "tmp", "ausgabe"};
    // The folders whose read-only files are made writable (tmp and ausgabe keep theirs).
    static constexpr const char* kWritableFolders[] = {"", "stat", "zelk", "archiv"};

private:
    static void ClearReadOnlyFiles(const std::filesystem::path& folder);
};
