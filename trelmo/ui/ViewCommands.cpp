/*
 * Carries out the commands that act on the record list as a whole or on the settings: new,
 * duplicate, reassign, delete, mark by sieve tower, start a companion program, edit settings, show
 * tips. InstallCommands binds them to menu numbers and panel buttons. The record handlers change
 * the store through the view and then repair row display and selection, as row numbers shift when
 * records come or go. The settings handlers fill a dialog, write it back after OK and report a
 * failed write.
 */
#include "trelmo/ui/ViewCommands.h"

#include "common/OwnTextIds.h"
#include "common/QaloApp.h"
#include "common/SettingsNotSaved.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/EinstellungenStatistikenDlg.h"
#include "common/ui/HilfeDlg.h"
#include "common/ui/UiContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/CompanionStart.h"
#include "trelmo/shell/DublizierenModel.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/NewTestSettings.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/RecordListSort.h"
#include "trelmo/shell/ShellHelpers.h"
#include "trelmo/shell/ViewCommandRules.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/DublizierenDlg.h"
#include "trelmo/ui/EinstellungenAllgDlg.h"
#include "trelmo/ui/EinstellungenDlg.h"
#include "trelmo/ui/ExListCtrl.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/NeuDlg.h"
#include "trelmo/ui/RecordTableModel.h"
#include "common/ProgramWordTextIds.h"

#include <QItemSelectionModel>

#include <cerrno>

CViewCommands::CViewCommands(CForm1View* view) : QObject(view), m_view(view) { }

// Defined here, where CHilfeDlg is a complete type, because destroying m_tips deletes the dialog.
CViewCommands::~CViewCommands() = default;

namespace {

// Returns an empty path when there is no application object, so callers must be ready to load from
// and save to an empty path.
std::filesystem::path SettingsFile()
{
    const CQaloApp* app = CQaloApp::Instance();
    return app ? std::filesystem::path(app->Settings.SettingsFile) : std::filesystem::path();
}

// err is the error number the failed write left, read before anything else could change it.
void ReportNotSaved(const std::filesystem::path& file, int err, const std::string& error)
{
    ShowMessage(SettingsNotSavedText(file, err, error), "qalo", MsgOk | MsgIconError);
}

} // namespace

// Menu commands get an action and an enabling rule; panel buttons get an action only.
void CViewCommands::InstallCommands(CCommandRegistry& commands)
{
    // Makes the enabling test for one command number. The inner lambda copies the number and this
    // pointer, so it outlives the local variable. Edit permission and the count of selected rows
    // are read at each call and are therefore current.
    auto rule = [this](int id) {
        return [this, id] {
            return ViewCommandRules::Enabled(id, UiContext::Current().EditGranted(),
                                             static_cast<int>(m_view->SelectedRows().size()));
        };
    };
    commands.SetHandler(
        9213, [this] { OnDuplicate(); }, rule(9213));
    commands.SetHandler(
        9216, [this] { OnReassignMaterial(); }, rule(9216));
    commands.SetHandler(
        10007, [this] { OnResetColumns(); }, rule(10007));
    commands.SetHandler(
        9001, [this] { OnStartPordex(); }, rule(9001));
    commands.SetHandler(
        9003, [this] { OnStartBrenlo(); }, rule(9003));
    commands.SetHandler(
        32783, [this] { OnSaveRecords(); }, rule(32783));
    commands.SetHandler(
        9011, [this] { OnGeneralSettings(); }, rule(9011));
    commands.SetHandler(
        9012, [this] { OnNewTestDefaults(); }, rule(9012));
    commands.SetHandler(
        9013, [this] { OnStatisticsSettings(); }, rule(9013));
    commands.SetHandler(
        9014, [this] { OnTips(); }, rule(9014));

    // No rule guards these four, so the handlers check for themselves: deleting returns when no
    // row is marked, and the sieve tower needs exactly one.
    m_view->SetPanelCommand(CForm1View::IdNew, [this] { OnNewTestNumber(); });
    m_view->SetPanelCommand(CForm1View::IdDelete, [this] { OnDeleteMarked(); });
    m_view->SetPanelCommand(CForm1View::IdPanelToggle, [this] { m_view->OnToggleSidePanel(); });
    m_view->SetPanelCommand(CForm1View::IdSameTower, [this] { OnSameSieveTower(); });
}

// Makes the row current and adds it to the selection. Nothing else is unmarked, so a caller who
// wants the new row alone must call Deselect on the old one first.
void CViewCommands::FocusAndSelect(int row)
{
    QItemSelectionModel* selection = m_view->List()->selectionModel();
    const QModelIndex index = m_view->Model()->index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_view->List()->scrollTo(index);
}

void CViewCommands::Deselect(int row)
{
    m_view->List()->selectionModel()->select(m_view->Model()->index(row, 0),
                                             QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

// Creates a record through the dialog and inserts it at the focused row. It refuses while grano
// runs and when the plant identity is missing.
void CViewCommands::OnNewTestNumber()
{
    if (WarnIfGranoRunning())
        return;
    const PlantIdentity& plant = MainState().Plant;
    // Only when both numbers are empty is the plant file treated as unusable; one of the two is
    // enough to go on.
    if (plant.OperatorNumber.empty() && plant.PlantNumber.empty()) {
        std::filesystem::path folder;
        GetProgramFolder(folder);
        ShowMessage(TranslatedText(kTextErrorCaption, "FEHLER") + ": "
                        + TranslatedText(kTextPlantFileMissing, "Die Datei ...") + "\n\n "
                        + PlantIdentity::FileIn(folder).string() + "\n\n"
                        + TranslatedText(5173,
                                         "... ist fehlerhaft oder existiert nicht!\nEs können keine neuen "
                                         "Versuche angelegt werden."),
                    "Error", MsgOk | MsgIconError);
        return;
    }
    // The dialog fills this local record. On Cancel it simply goes out of scope and the list is
    // untouched.
    CVersuch record;
    CNeuDlg dialog(record, m_view->Records().DataFolder(), m_view);
    if (dialog.DoModal() != IDOK)
        return;
    const QModelIndex focused = m_view->List()->currentIndex();
    // With the focus on row 4 the record is offered to Insert at 4; without a focus it goes to 0.
    // The row that counts afterwards is the one Insert returns.
    const int at = focused.isValid() ? focused.row() : 0;
    // Has to happen before the insertion, while the number still means the old row.
    if (focused.isValid())
        Deselect(at);
    const int row = m_view->Records().Insert(at, std::move(record));
    if (CVersuch* inserted = m_view->Records().Record(row)) {
        inserted->InitTestList();
        m_view->RefreshRow(row);
    }
    FocusAndSelect(row);
    m_view->SaveAllRecords();
}

// Deletes the marked records after a question. The row list is read once, before the question, and
// the same list is used for the removal.
void CViewCommands::OnDeleteMarked()
{
    if (WarnIfGranoRunning())
        return;
    const std::vector<int> rows = m_view->SelectedRows();
    if (rows.empty())
        return;
    if (rows.size() == 1)
        m_view->List()->scrollTo(m_view->Model()->index(rows.front(), 0));
    // The third button, Cancel, is the default, so pressing Enter by reflex deletes nothing.
    const MsgResult answer = ShowMessage(ViewCommandRules::DeleteQuestion(static_cast<int>(rows.size())), "qalo",
                                         MsgYesNoCancel | MsgIconNone | MsgDefault3);
    if (answer != MsgResult::Yes)
        return;
    // Painting is off during the removal and the selection repair. Any exit added before it is
    // switched on again would leave the list frozen.
    m_view->List()->setUpdatesEnabled(false);
    m_view->Records().Remove(rows);
    // The list would make a neighbour of the deleted rows current, unmarked: a row the status
    // bar does not name and commands do not use.
    if (m_view->SelectedRows().empty())
        m_view->List()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_view->List()->setUpdatesEnabled(true);
    m_view->SaveAllRecords();
}

void CViewCommands::OnSameSieveTower()
{
    // The reference is the working record, and only while it is the one selected record.
    if (m_view->SelectedRows().size() != 1)
        return;
    // The rows are computed once, before the loop marks any, so the growing selection does not
    // affect them. Select without Clear keeps the reference row marked.
    for (int row : m_view->Records().SameTowerRows(m_view->WorkingRow()))
        m_view->List()->selectionModel()->select(m_view->Model()->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Copies the selected record under the number entered in the dialog and moves the selection to the
// copy.
void CViewCommands::OnDuplicate()
{
    int row = -1;
    const CVersuch* source = m_view->GetSelectedRecord(&row);
    if (!source)
        return;
    CDublizierenDlg dialog(*source, m_view);
    dialog.SetIconId(9213);
    if (dialog.DoModal() != IDOK)
        return;
    // The copy is finished before Insert changes the list, because the source pointer refers to a
    // record inside that list and should not be used after it.
    CVersuch copy = dialog.Model().MakeCopy(dialog.Number());
    Deselect(row);
    const int inserted = m_view->Records().Insert(row, std::move(copy));
    FocusAndSelect(inserted);
}

// Uses the same dialog as a new test, but on the record in the list rather than a local one. Its
// position does not change, so redrawing the row is enough.
void CViewCommands::OnReassignMaterial()
{
    int row = -1;
    CVersuch* record = m_view->GetSelectedRecord(&row);
    if (!record)
        return;
    CNeuDlg dialog(*record, m_view->Records().DataFolder(), m_view);
    dialog.SetIconId(9216);
    if (dialog.DoModal() == IDOK)
        m_view->RefreshRow(row);
}

void CViewCommands::OnResetColumns()
{
    m_view->ApplyColumnLayout(std::string(), std::string(), true);
    // The stored sort keys stay as they are.
    m_view->SortItems(SortKey{SortKey::kColumnKind, 0});
}

// WarnIfGranoRunning returns true after finding grano active, so the companion starts only on
// false. OnStartBrenlo follows the same rule.
void CViewCommands::OnStartPordex()
{
    if (!WarnIfGranoRunning())
        StartCompanion("pordex");
}

void CViewCommands::OnStartBrenlo()
{
    if (!WarnIfGranoRunning())
        StartCompanion("brenlo");
}

void CViewCommands::OnSaveRecords()
{
    m_view->SaveAllRecords();
}

// Edits a freshly loaded copy, so Cancel leaves the running program's settings as they are. The
// live settings are reloaded only after a successful save.
void CViewCommands::OnGeneralSettings()
{
    CQaloApp* app = CQaloApp::Instance();
    if (!app)
        return;
    AppSettings copy = app->Settings;
    app->LoadSettings(copy);
    CEinstellungenAllgDlg dialog(copy, m_view);
    dialog.SetIconId(9011);
    if (dialog.DoModal() != IDOK)
        return;
    std::string error;
    if (!app->SaveSettings(dialog.Settings, &error)) {
        // Read straight after the failed save, because building the paths and the message could
        // overwrite errno.
        const int err = errno;
        const std::string& saved = dialog.Settings.SettingsFile;
        // The message names the file given in the edited settings and falls back to the
        // application's own when that is empty.
        ReportNotSaved(saved.empty() ? SettingsFile() : std::filesystem::path(saved), err, error);
        return;
    }
    // The reload must precede the refresh, so that the reminder is redrawn with the new settings.
    app->LoadSettings(app->Settings);
    m_view->RefreshReminder();
}

void CViewCommands::OnNewTestDefaults()
{
    NewTestSettings values;
    values.Load(SettingsFile());
    CEinstellungenDlg dialog(m_view);
    dialog.SetIconId(9012);
    // Handed over before DoModal, so the dialog opens with the stored defaults; after OK the same
    // member holds the edited values.
    dialog.Values = values;
    if (dialog.DoModal() != IDOK)
        return;
    std::string error;
    if (!dialog.Values.Save(SettingsFile(), &error)) {
        const int err = errno;
        ReportNotSaved(SettingsFile(), err, error);
    }
}

void CViewCommands::OnStatisticsSettings()
{
    CEinstellungenStatistikenDlg dialog(m_view);
    dialog.SetIconId(9013);
    // Exempts this dialog from the edit lock: statistics settings can be changed even where
    // records may not be.
    dialog.SetAlwaysEditable(true);
    dialog.Settings.Load(SettingsFile());
    if (dialog.DoModal() != IDOK)
        return;
    std::string error;
    if (!dialog.Settings.Save(SettingsFile(), &error)) {
        const int err = errno;
        ReportNotSaved(SettingsFile(), err, error);
    }
}

void CViewCommands::OnTips()
{
    // The window is built on first use and then kept. It has no Qt parent, so m_tips alone owns
    // it.
    if (!m_tips) {
        m_tips = std::make_unique<CHilfeDlg>(nullptr);
        // Lets the tips appear without taking the keyboard focus from the main window.
        m_tips->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    m_tips->show();
    // Loaded on every call, not only the first, so an already open window shows the current file.
    m_tips->LoadHelpFile();
}
