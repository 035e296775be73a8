/*
 * Runs the commands that move records to and from files, and reports their outcome.
 * InstallCommands binds the handlers to the registry. A handler asks for its input first, by
 * dialog or file dialog, and returns without touching a record if the user cancels; then it builds
 * a short-lived CRecordArchive on the view's record list, which does the work. Archiving and
 * dearchiving get a callback that saves the view's records, and end with a protocol dialog; export
 * and import share one remembered folder.
 */
#include "trelmo/ui/ArchiveCommands.h"

#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/FileDialogHandler.h"
#include "common/platform/FileSystem.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/UiContext.h"
#include "trelmo/records/ArchiveFolder.h"
#include "trelmo/records/ArchiveTextIds.h"
#include "trelmo/shell/ArchiveOffer.h"
#include "trelmo/shell/ArchiveProtocol.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordArchive.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/ViewCommandRules.h"
#include "trelmo/ui/ArchivierenDlg.h"
#include "trelmo/ui/ArchivierungsProtokollDlg.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/DearchivierenDlg.h"
#include "trelmo/ui/DearchivierungsProtokollDlg.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/ImportStatistikDlg.h"
#include "trelmo/ui/PleaseWaitScope.h"
#include "trelmo/ui/QaloWinApp.h"

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Description and pattern are separated by a bar and the list ends with two, so the translated
// description must not contain a bar itself.
std::string ExchangeFilter()
{
    return TranslatedText(5177, "Ex-/Importdateien") + " (*.xml)|*.xml||";
}

// The folder the file dialogs start in: the last one used, else the transfer folder, made
// when missing.
std::string ExchangeStartFolder(const fs::path& dataFolder)
{
    const fs::path transfer = dataFolder / "transfer";
    FileSystem::CreateFolder(transfer, true);
    const std::string fallback = transfer.string() + "/";
    CQaloApp* app = CQaloApp::Instance();
    if (!app)
        return fallback;
    // A folder stored by an installation on another system may not be reachable here.
    fs::path last;
    // With nothing stored the profile returns the fallback, which then passes through the same
    // checks. A path that cannot be converted or a folder that no longer exists also leads to the
    // transfer folder.
    if (!FileSystem::ConvertStoredPath(app->GetProfileString("Statistik", "Pfad", fallback), last)
        || !FileSystem::FolderExists(last))
        return fallback;
    return last.string();
}

// Stores the folder and not the file: "/data/x/a.xml" is kept as "/data/x/", under the entry that
// ExchangeStartFolder reads.
void RememberExchangeFolder(const std::string& file)
{
    if (CQaloApp* app = CQaloApp::Instance())
        app->WriteProfileString("Statistik", "Pfad", fs::path(file).parent_path().string() + "/");
}

} // namespace

// OnArchive and OnDearchive just return on an empty path, since the message has been shown here.
fs::path CArchiveCommands::ReachableFolder()
{
    std::string reason;
    const fs::path folder = ArchiveFolder::Current(&reason);
    if (folder.empty())
        ShowMessage(TranslatedText(kTextArchiveFolderUnreachable, "Der Archivordner ist nicht erreichbar:") + "\n"
                        + reason,
                    TranslatedText(5200, "Archivierung"), MsgOk | MsgIconWarning);
    return folder;
}

CArchiveCommands::CArchiveCommands(CForm1View* view) : QObject(view), m_view(view) { }

void CArchiveCommands::InstallCommands(CCommandRegistry& commands)
{
    // Makes the enabling test for one command. The id is copied into the inner lambda, while edit
    // right and number of selected rows are read anew at each call, so the answer follows the
    // current selection. The lambdas hold this object's pointer, so it must outlive their use by
    // the registry.
    auto rule = [this](int id) {
        return [this, id] {
            return ViewCommandRules::Enabled(id, UiContext::Current().EditGranted(),
                                             static_cast<int>(m_view->SelectedRows().size()));
        };
    };
    commands.SetHandler(
        9101, [this] { OnArchive(); }, rule(9101));
    commands.SetHandler(
        9102, [this] { OnImport(); }, rule(9102));
    commands.SetHandler(
        9103, [this] { OnExportMarked(); }, rule(9103));
    commands.SetHandler(
        9104, [this] { OnDearchive(); }, rule(9104));
}

void CArchiveCommands::OnArchive()
{
    if (WarnIfGranoRunning())
        return;
    CRecordList& list = m_view->Records();
    std::vector<ArchiveOfferRow> offer = ArchiveOffer::ForArchiving(list.Refs());
    // Without a month to offer, the command ends silently, before the folder is looked up.
    if (offer.empty())
        return;
    const fs::path folder = ReachableFolder();
    if (folder.empty())
        return;
    CArchivierenDlg dialog(folder.string(), std::move(offer), m_view);
    if (dialog.DoModal() != IDOK)
        return;
    CRecordArchive archive(list, MainState());
    // The save callback is handed over rather than called here, so that the archive decides when
    // the records are saved between its own steps.
    const std::vector<ArchiveLogEntry> log =
        archive.Archive(folder, dialog.CheckedMonths(), [this] { return m_view->SaveAllRecords(); });
    bool footnote = false;
    // ArchiveText sets footnote through its reference, so it has to run in a statement of its own
    // before the dialog is built from both values.
    const std::string text = ArchiveProtocol::ArchiveText(log, footnote);
    CArchivierungsProtokollDlg protocol(text, footnote, m_view);
    protocol.DoModal();
}

void CArchiveCommands::OnDearchive()
{
    if (WarnIfGranoRunning())
        return;
    const fs::path folder = ReachableFolder();
    if (folder.empty())
        return;
    // The offer comes from the files in the folder, not from the record list; an empty folder is
    // reported instead of opening an empty dialog.
    const std::vector<std::string> months = ArchiveFolder::Months(folder);
    if (months.empty()) {
        ShowMessage(TranslatedText(5199, "Keine Archivdateien im Ordner gefunden:") + " '" + folder.string() + "' !",
                    TranslatedText(5200, "Archivierung"), MsgOk | MsgIconWarning);
        return;
    }
    CDearchivierenDlg dialog(folder.string(), ArchiveOffer::ForDearchiving(months), m_view);
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<DearchiveLogEntry> log;
    {
        // The block ends the wait state before the protocol dialog opens; the log is declared
        // outside it to survive.
        PleaseWaitScope wait;
        CRecordArchive archive(m_view->Records(), MainState());
        log = archive.Dearchive(folder, dialog.CheckedMonths(), [this] { return m_view->SaveAllRecords(); });
    }
    CDearchivierungsProtokollDlg protocol(ArchiveProtocol::DearchiveText(log), m_view);
    protocol.DoModal();
}

void CArchiveCommands::FinishInterrupted()
{
    // Works without a dialog or a chosen folder; it just needs the filled record list and the same
    // save callback as the commands.
    CRecordArchive archive(m_view->Records(), MainState());
    archive.FinishInterrupted([this] { return m_view->SaveAllRecords(); });
}

void CArchiveCommands::OnExportMarked()
{
    if (WarnIfGranoRunning())
        return;
    // The row numbers are taken before the file dialog and passed on to Export; their count is
    // also the number reported at the end.
    const std::vector<int> rows = m_view->SelectedRows();
    if (rows.empty()) {
        ShowMessage(TranslatedText(5176, "Es muss mindestens ein Eintrag ausgewählt sein!"), "Export",
                    MsgOk | MsgIconWarning);
        return;
    }
    FileDialogRequest request;
    request.title = TranslatedText(5178, "Bitte Dateinamen für Ex-/Importdatei angeben");
    request.filter = ExchangeFilter();
    request.defaultExtension = "xml";
    request.initialPath = ExchangeStartFolder(m_view->Records().DataFolder());
    request.confirmOverwrite = true;
    std::string path;
    if (!AskSaveFile(request, path))
        return;
    CRecordArchive archive(m_view->Records(), MainState());
    std::string error;
    if (!archive.Export(rows, path, &error)) {
        // errno is copied at once, because building the translated message could overwrite it
        // before WriteFailureReason uses it.
        const int err = errno;
        ShowMessage(TranslatedText(kTextExportNotWritten, "Die Exportdatei konnte nicht geschrieben werden:") + "\n"
                        + path + "\n\n" + WriteFailureReason(err, error),
                    "Export", MsgOk | MsgIconError);
        return;
    }
    // Reached after a successful export only, so a folder that could not be written to does not
    // become the next start folder.
    RememberExchangeFolder(path);
    ShowMessage(TranslatedText(5179, "Export wurde durchgeführt.\nAnzahl der exportierten Datensätze:") + " "
                    + std::to_string(rows.size()),
                "Export", MsgOk);
}

void CArchiveCommands::OnImport()
{
    if (WarnIfGranoRunning())
        return;
    FileDialogRequest request;
    request.title = TranslatedText(5190, "Bitte Ex-/Importdatei auswählen");
    request.filter = ExchangeFilter();
    request.defaultExtension = "xml";
    request.initialPath = ExchangeStartFolder(m_view->Records().DataFolder());
    request.confirmOverwrite = false;
    std::string path;
    if (!AskOpenFile(request, path))
        return;
    int added = 0;
    int skipped = 0;
    std::string error;
    bool read = false;
    {
        PleaseWaitScope wait;
        // Unlike in the export, the folder is remembered before the file is read, so it is kept
        // even if the import fails.
        RememberExchangeFolder(path);
        CRecordArchive archive(m_view->Records(), MainState());
        read = archive.Import(path, added, skipped, &error);
    }
    // Tested outside the block, so the message appears after the wait state has ended.
    if (!read) {
        ShowMessage(
            TranslatedText(kTextExchangeUnread, "Die Datei kann nicht übernommen werden. Es wurde nichts eingelesen:")
                + "\n" + path + "\n\n" + error,
            "Import", MsgOk | MsgIconWarning);
        return;
    }
    CImportStatistikDlg dialog(added, skipped, m_view);
    dialog.DoModal();
}
