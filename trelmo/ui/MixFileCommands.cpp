/*
 * Hands the selected records to the mix-design program as an exported file, and opens the dialog
 * that manages such files. Each command first gets what it depends on and ends without going
 * further when that is not to be had.
 */
#include "trelmo/ui/MixFileCommands.h"

#include "trelmo/records/MixFileExport.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/ViewCommandRules.h"
#include "trelmo/shell/ZelkStart.h"
#include "trelmo/ui/ArchiveCommands.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/ZelkungsverwaltungDlg.h"

#include <ctime>
#include <filesystem>

CMixFileCommands::CMixFileCommands(CForm1View* view) : QObject(view), m_view(view) { }

void CMixFileCommands::InstallCommands(CCommandRegistry& commands)
{
    // The fixed false and 0 make this answer independent of the edit right and the selection.
    commands.SetHandler(
        9004, [this] { OnMixManagement(); }, [] { return ViewCommandRules::Enabled(9004, false, 0); });
    m_view->SetPanelCommand(CForm1View::IdMixModule, [this] { OnMixModule(); });
}

void CMixFileCommands::OnMixModule()
{
    if (WarnIfGranoRunning())
        return;
    std::vector<const CVersuch*> records;
    // The pointers are borrowed from the record list, which must stay unchanged until the export
    // returns.
    for (int row : m_view->SelectedRows())
        records.push_back(m_view->Records().Record(row));
    const std::filesystem::path path =
        CMixFileExport::ExportSelected(records, m_view->Records().DataFolder(), std::time(nullptr));
    // An empty path means there is no file to start the program on.
    if (!path.empty())
        StartZelkOn(path);
}

void CMixFileCommands::OnMixManagement()
{
    const std::filesystem::path archive = CArchiveCommands::ReachableFolder();
    if (archive.empty())
        return;
    CZelkungsverwaltungDlg dialog(m_view->Records().DataFolder(), archive, false, m_view);
    dialog.SetIconId(9004);
    dialog.DoModal();
}
