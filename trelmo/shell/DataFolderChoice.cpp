/*
 * Derives the data folder to switch to from a chosen store's path, and writes that folder as the
 * pointer file's single line.
 */
#include "trelmo/shell/DataFolderChoice.h"

#include "common/platform/FileIo.h"

std::string DataFolderChoice::FolderOfChosenStore(const std::string& chosenFile, const std::string& currentFolder)
{
    const size_t slash = chosenFile.find_last_of("/\\");
    if (slash == std::string::npos)
        return {};
    const std::string folder = chosenFile.substr(0, slash);
    // "/data.db", "C:\data.db": a root is not a data folder.
    const bool root = folder.empty() || (folder.size() == 2 && folder[1] == ':');
    // The comparison is textual: another spelling of the current folder counts as a change.
    if (root || folder == currentFolder)
        return {};
    return folder;
}

bool DataFolderChoice::WritePointerFile(const std::filesystem::path& programFolder, const std::string& folder,
                                        std::string* error)
{
    return FileIo::WriteTextLines(programFolder / "datapfad.dat", {folder}, error);
}
