/*
 * Checks that the data folder can be used, prepares it, and offers the shipped category list.
 * CheckDataFolder changes nothing until both the folder and its data.db are found; then it creates
 * the subfolders and clears read-only marks. OfferCategoryList is a separate step that copies only
 * after the user's yes.
 */
#include "trelmo/shell/DataFolderCheck.h"

#include "common/ProgramWordTextIds.h"
#include "common/Translate.h"
#include "common/platform/FileSystem.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/shell/PlantIdentity.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kTextNoFolder = 5247;
constexpr int kTextNoFolderCaption = 5146;
constexpr int kTextNoStore = 5248;
constexpr int kTextNoStoreEnd = 5147;
constexpr int kTextNoStoreCaption = 5148;

// Equal paths match even when no such file exists. Otherwise the files themselves are compared, so
// two spellings of one path match too; an error, such as a missing file, counts as different.
bool SameFile(const fs::path& a, const fs::path& b)
{
    if (a == b)
        return true;
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

} // namespace

bool CDataFolderCheck::CheckDataFolder(const fs::path& dataFolder)
{
    // Tested before data.db, so that a missing folder is reported as such and not as a missing
    // file.
    if (dataFolder.empty() || !FileSystem::FolderExists(dataFolder)) {
        ShowMessage(TranslatedText(kTextNoFolder,
                                   "Der Zugriff auf den Daten-Ordner \nist nicht möglich! Das Programm "
                                   "wird beendet.\n  ")
                        + dataFolder.string(),
                    TranslatedText(kTextNoFolderCaption, "Kein Zugriff auf Daten-Ordner"), MsgOk | MsgIconError);
        return false;
    }
    const fs::path store = dataFolder / "data.db";
    if (!FileSystem::Exists(store)) {
        ShowMessage(TranslatedText(kTextNoStore, "Der Zugriff auf die Datei:") + " '" + store.string() + "' "
                        + TranslatedText(kTextNoStoreEnd, "ist nicht möglich! Das Programm wird beendet.\n"),
                    TranslatedText(kTextNoStoreCaption, "Kein Zugriff auf Daten-Datei"), MsgOk | MsgIconError);
        return false;
    }
    for (const char* sub : kSubFolders)
        FileSystem::CreateFolder(dataFolder / sub);
    // An empty entry stands for the data folder itself.
    for (const char* sub : kWritableFolders)
        ClearReadOnlyFiles(*sub ? dataFolder / sub : dataFolder);
    return true;
}

// Handles only the files directly in the folder and does not enter subfolders. A folder that
// cannot be opened or read further ends the loop without a message.
void CDataFolderCheck::ClearReadOnlyFiles(const fs::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            continue;
        if (FileSystem::IsReadOnly(it->path()))
            FileSystem::SetReadOnly(it->path(), false);
    }
}

CDataFolderCheck::Offer CDataFolderCheck::OfferCategoryList(const fs::path& programFolder, const fs::path& dataFolder)
{
    const fs::path source = programFolder / "data" / "Kategorien.db";
    const fs::path target = dataFolder / "Kategorien.db";
    // When the data folder is the program's own "data" folder, both paths are one file and there
    // is nothing to copy.
    if (SameFile(source, target) || !FileSystem::FileExists(source))
        return Offer::NotOffered;
    std::error_code ec;
    const std::uintmax_t sourceSize = fs::file_size(source, ec);
    if (ec)
        return Offer::NotOffered;
    // Without a list in the data folder the shipped one is offered.
    const std::uintmax_t targetSize = FileSystem::FileExists(target) ? fs::file_size(target, ec) : 0;
    // Size alone decides: a shipped list of 40000 bytes is offered against one of 30000, but not
    // against one of 40000. With no list in the data folder, any shipped list that is not empty is
    // offered.
    if (ec || sourceSize <= targetSize)
        return Offer::NotOffered;
    // No and Cancel both count as declined; the answer is not stored here, so the next call asks
    // again while the sizes still differ that way.
    if (ShowMessage(TranslatedText(kTextNewCategories, "Neue Kategorie Datenbank übernehmen ?"), MainProgramName(),
                    MsgYesNoCancel | MsgIconError)
        != MsgResult::Yes)
        return Offer::Declined;
    std::string error;
    if (!FileSystem::CopyFile(source, target, false, &error)) {
        ShowMessage(error, MainProgramName(), MsgOk | MsgIconError);
        return Offer::CopyFailed;
    }
    return Offer::Copied;
}
