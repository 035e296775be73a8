/*
 * Turns a click in the test-part list, a double-click on a record or a menu command into the
 * editor for that part of the selected record. List keys are looked up in a table of member
 * pointers, while commands call the openers directly. An opener takes the record and its row from
 * the view, loads a model from the record and gives both to a runner, which shows the dialog and,
 * after OK with editing allowed, stores, refreshes and saves. The sieve analysis differs: it hands
 * the record to a separate program. A list click also sets a permission flag around the opening,
 * which the runners check.
 */
#include "trelmo/ui/TestPartDispatch.h"

#include "common/OwnTextIds.h"
#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/kurve/TestPartTable.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/SystemInfo.h"
#include "common/ui/ControlIds.h"
#include "common/ui/UiContext.h"
#include "trelmo/editors/AlkaliModel.h"
#include "trelmo/editors/BruchflaechigkeitModel.h"
#include "trelmo/editors/FliesskoeffizientModel.h"
#include "trelmo/editors/GrunddatenGSModel.h"
#include "trelmo/editors/GrunddatenModel.h"
#include "trelmo/editors/KornformGleisschotterModel.h"
#include "trelmo/editors/KornformModel.h"
#include "trelmo/editors/KornformSDMEinfachModel.h"
#include "trelmo/editors/KornformSDMModel.h"
#include "trelmo/editors/KristallisationModel.h"
#include "trelmo/editors/Laenger100Model.h"
#include "trelmo/editors/OrganUrsprungSDMModel.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/PetrographieModel.h"
#include "trelmo/editors/PlattigkeitGleisschotterModel.h"
#include "trelmo/editors/PlattigkeitModel.h"
#include "trelmo/editors/ReinheitGSModel.h"
#include "trelmo/editors/RohdichteModel.h"
#include "trelmo/editors/SandEqModel.h"
#include "trelmo/editors/UmweltvertraeglichkeitModel.h"
#include "trelmo/editors/WasseraufnahmeModel.h"
#include "trelmo/editors/WassergehaltModel.h"
#include "trelmo/editors/ZusammRecycDBKGModel.h"
#include "trelmo/editors/ZusammRecycModel.h"
#include "trelmo/editors/WbsMassModel.h"
#include "trelmo/editors/WbsSizeModel.h"
#include "trelmo/editors/ui/AlkaliDlg.h"
#include "trelmo/editors/ui/DlgSandEq.h"
#include "trelmo/editors/ui/FliesskoefizientDlg.h"
#include "trelmo/editors/ui/Geo_b_BruchflaechigkeitDlg.h"
#include "trelmo/editors/ui/GrunddatenDlg.h"
#include "trelmo/editors/ui/GrunddatenGSDlg.h"
#include "trelmo/editors/ui/KornformDlg.h"
#include "trelmo/editors/ui/KornformGleisschotterDlg.h"
#include "trelmo/editors/ui/KornformSDMDlg.h"
#include "trelmo/editors/ui/KornformSDMEinfachDlg.h"
#include "trelmo/editors/ui/KristallisationDlg.h"
#include "trelmo/editors/ui/Laenger100Dlg.h"
#include "trelmo/editors/ui/OrganUrsprungSDMDlg.h"
#include "trelmo/editors/ui/PetrographieDlg.h"
#include "trelmo/editors/ui/PlattigkeitDlg.h"
#include "trelmo/editors/ui/PlattigkeitGleisschotterDlg.h"
#include "trelmo/editors/ui/ReinheitGSDlg.h"
#include "trelmo/editors/ui/Rohdichte.h"
#include "trelmo/editors/ui/UmweltvertraeglichkeitDlg.h"
#include "trelmo/editors/ui/WasseraufnahmeDlg.h"
#include "trelmo/editors/ui/WassergehaltDlg.h"
#include "trelmo/editors/ui/ZusammRecycDBKGDlg.h"
#include "trelmo/editors/ui/ZusammRecycDlg.h"
#include "trelmo/editors/ui/WBSDlg01.h"
#include "trelmo/editors/ui/WBSDlg02.h"
#include "trelmo/editors/ui/WBSVerzweigungDlg.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/CompanionStart.h"
#include "trelmo/shell/GranoRun.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/ui/ButtonListbox.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/Form1View.h"

#include <array>
#include <functional>

// The view is both the QObject parent and the source of the signals, so the dispatcher is deleted
// with the view and m_view stays valid for as long as the slots can run.
CTestPartDispatch::CTestPartDispatch(CForm1View* view) : QObject(view), m_view(view)
{
    connect(view, &CForm1View::TestPartActivated, this, &CTestPartDispatch::OnTestPartSelected);
    // The row in the signal is ignored, because OpenGrunddaten asks the view for the selected
    // record and its row itself.
    connect(view, &CForm1View::RecordDoubleClicked, this, [this](int) { OpenGrunddaten(); });
}

// Decides from the clicked row whether the part may be opened and edited, then passes its key to
// Open. The permission flag holds for this one opening only.
void CTestPartDispatch::OnTestPartSelected(int row)
{
    CButtonListbox* list = m_view->TestParts();
    CQaloApp* app = CQaloApp::Instance();
    if (row < 0 || !list || !app)
        return;
    // A click on a list that does not show the working record yet opens nothing: the list is
    // brought up to date first.
    if (m_view->SelectionUpdatePending()) {
        // This click is spent on bringing the list up to date. Going on would pair a row of the
        // old list with the new record, so the user has to click again.
        m_view->OnSelectionTimer();
        return;
    }
    const bool available = list->IsAvailable(row);
    // Must be set before Open: the runners read the flag after the dialog closes and refuse to
    // store when it is false. A part the record lacks can thus be looked at but not written.
    app->Permission.TestPartEditable = available;
    // A test part the record does not have opens only while Alt is held, and then with OK
    // disabled.
    if (available || list->ShowAll())
        Open(list->GetKey(row));
    // Back to true after the modal editor has returned. The menu commands open the same editors
    // without setting the flag, so a value of false left here would stop them from storing.
    app->Permission.TestPartEditable = true;
}

// Covers editors that need nothing beyond the record: the model must be default-constructible with
// Load and Store, and the dialog must be constructible from the model and a parent. Note that the
// template order is Model, Dialog here but Dialog, Model in RunEditor.
template <class Model, class Dialog>
void CTestPartDispatch::OpenPlain()
{
    int row = -1;
    // Without a selected record nothing opens. The row is fetched together with the record, so
    // that the later refresh hits the row the data came from.
    if (CVersuch* record = m_view->GetSelectedRecord(&row)) {
        Model model;
        model.Load(*record);
        RunEditor<Dialog>(model, *record, row);
    }
}

// Finds the key in the test-part table and calls the member function at the same position in
// kOpeners. The two tables are tied by order alone: a part inserted in one must be inserted at the
// same place in the other. Too many entries would not compile, but too few would leave null member
// pointers at the end.
bool CTestPartDispatch::Open(const std::string& key)
{
    using Opener = void (CTestPartDispatch::*)();
    // The editor of each test part, in the order of the test-part table.
    static const std::array<Opener, kTestPartCount> kOpeners = {
        &CTestPartDispatch::OpenGrunddaten,                                                     // VA_GRUND
        &CTestPartDispatch::OpenSieveAnalysis,                                                  // VA_SIEBL
        &CTestPartDispatch::OpenKornform,                                                       // VA_KORNF
        &CTestPartDispatch::OpenPlattigkeit,                                                    // VA_PLATT
        &CTestPartDispatch::OpenPlain<OrganUrsprungSDMModel, COrganUrsprungSDMDlg>,             // VA_ORGAN
        &CTestPartDispatch::OpenCrushed,                                                        // VA_BRUCH
        &CTestPartDispatch::OpenPlain<PetrographieModel, CPetrographieDlg>,                     // VA_PETRO
        &CTestPartDispatch::OpenRecycledComposition,                                            // VA_RCZUS
        &CTestPartDispatch::OpenPlain<WassergehaltModel, CWassergehaltDlg>,                     // VA_WASSERG
        &CTestPartDispatch::OpenPlain<SandEqModel, CDlgSandEq>,                                 // VA_SANDEQ
        &CTestPartDispatch::OpenPlain<FliesskoeffizientModel, CFliesskoefizientDlg>,            // VA_FLIESSK
        &CTestPartDispatch::OpenPlain<AlkaliModel, CAlkaliDlg>,                                 // VA_ALKALI
        &CTestPartDispatch::OpenPlain<RohdichteModel, CRohdichte>,                              // VA_ROHDI
        &CTestPartDispatch::OpenWBS,                                                            // VA_WBS
        &CTestPartDispatch::OpenLaenger100,                                                     // VA_100MM
        &CTestPartDispatch::OpenKornformGS,                                                     // VA_GS_KORNFORM
        &CTestPartDispatch::OpenPlain<UmweltvertraeglichkeitModel, CUmweltvertraeglichkeitDlg>, // VA_GS_UMWELT
        &CTestPartDispatch::OpenPlain<WasseraufnahmeModel, CWasseraufnahmeDlg>,                 // VA_GS_WASSER
        &CTestPartDispatch::OpenKristallisation,                                                // VA_GS_KRISTALL
        &CTestPartDispatch::OpenPlattigkeitGS,                                                  // VA_GS_PLATTIGKEIT
        &CTestPartDispatch::OpenLaenger100GS,                                                   // VA_GS_LAENGER100
        &CTestPartDispatch::OpenPlain<ReinheitGSModel, CReinheitGSDlg>,                         // VA_GS_REINHEIT
    };
    // Older keys are not in the table: they open nothing.
    const TestPartInfo* part = FindTestPart(key);
    // Has to come before the subtraction below, which is valid only for a pointer into the table.
    if (!part)
        return false;
    (this->*kOpeners[static_cast<std::size_t>(part - TestParts().data())])();
    // The distance from the start of the table is the index. For VA_KORNF, the third entry, it is
    // 2, which picks OpenKornform. The result true says only that an opener was called; the user
    // may have cancelled, or the opener may have found nothing to show.
    return true;
}

// Gives the registry an action and an enabling test for the commands that open editors. Commands
// 9213 and 9216 are not set here but in CViewCommands. The lambdas hold this pointer, so the
// registry must not call them after the dispatcher is gone.
void CTestPartDispatch::InstallCommands(CCommandRegistry& commands)
{
    // Builds an enabling test that looks at the selected record whenever it is asked, not when the
    // commands are installed. It keeps only the pointer to the key, which is sound for string
    // literals because they live as long as the program.
    const auto hasPart = [this](const char* key) {
        return [this, key] { return m_view->SelectedRecordHasTestPart(key); };
    };
    // 9201 opens the over-100-mm editor the record has: the railway editor on an ordinary
    // record would store its share under a test part the record lacks.
    commands.SetHandler(
        9201,
        [this] {
            // The railway part is asked first, so a record that had both parts would get the
            // railway editor.
            if (m_view->SelectedRecordHasTestPart("VA_GS_LAENGER100"))
                OpenLaenger100GS();
            else
                OpenLaenger100();
        },
        [this] {
            // Either part enables the command. This test and the action must name the same two
            // keys, or the command could be enabled for a record and then open the wrong editor.
            return m_view->SelectedRecordHasTestPart("VA_100MM")
                || m_view->SelectedRecordHasTestPart("VA_GS_LAENGER100");
        });
    // From here on the actions call the openers themselves rather than going through Open, so no
    // table lookup takes place and the permission flag keeps its value.
    commands.SetHandler(
        9202, [this] { OpenRecycledComposition(); }, hasPart("VA_RCZUS"));
    commands.SetHandler(
        9203, [this] { OpenPlain<WassergehaltModel, CWassergehaltDlg>(); }, hasPart("VA_WASSERG"));
    commands.SetHandler(
        9205, [this] { OpenKristallisation(); }, hasPart("VA_KRIST"));
    commands.SetHandler(
        9207, [this] { OpenPlain<ReinheitGSModel, CReinheitGSDlg>(); }, hasPart("VA_REINH"));
    commands.SetHandler(
        9209, [this] { OpenPlain<UmweltvertraeglichkeitModel, CUmweltvertraeglichkeitDlg>(); }, hasPart("VA_UMWEL"));
    // 9210 is enabled for the flow coefficient but opens nothing.
    commands.SetHandler(
        9210, [] {}, hasPart("VA_FLIESSK"));
    commands.SetHandler(
        9208, [this] { OpenPlain<OrganUrsprungSDMModel, COrganUrsprungSDMDlg>(); }, hasPart("VA_ORGAN"));
    commands.SetHandler(
        9211, [this] { OpenSieveAnalysis(); }, hasPart("VA_SIEBL"));
    commands.SetHandler(
        9212, [this] { OpenGrunddaten(); }, hasPart("VA_GRUND"));
    commands.SetHandler(
        9204, [this] { OpenCrushed(); }, hasPart("VA_BRUCH"));
    commands.SetHandler(
        9206, [this] { OpenPlain<PetrographieModel, CPetrographieDlg>(); }, hasPart("VA_PETRO"));
    commands.SetHandler(
        9214, [this] { OpenKornform(); }, hasPart("VA_KORNF"));
    commands.SetHandler(
        9215, [this] { OpenPlattigkeit(); }, hasPart("VA_PLATT"));
}

// Builds the dialog from the model and the view, then uses the overload below. Callers name the
// dialog type and pass three arguments; those whose dialog needs more constructor arguments or an
// icon build it themselves and pass it as the first of four.
template <class Dialog, class Model>
void CTestPartDispatch::RunEditor(Model& model, CVersuch& record, int row)
{
    Dialog dialog(model, m_view);
    RunEditor(dialog, model, record, row);
}

// The common end of the record editors. The model must already be loaded, and the row must be the
// one the record was fetched with, since only that row is redrawn.
template <class Dialog, class Model>
void CTestPartDispatch::RunEditor(Dialog& dialog, Model& model, CVersuch& record, int row)
{
    // On any other result the model is dropped and its content never reaches the record through
    // Store.
    if (dialog.DoModal() != IDOK)
        return;
    // A disabled OK cannot end the dialog; this guards the view-only program all the same.
    const UiContext& app = UiContext::Current();
    if (!app.EditGranted() || !app.TestPartEditable())
        return;
    // Store comes first because the row, the test-part states and the save all work from the
    // record. Refreshing or saving earlier would show or write the old values.
    model.Store(record);
    m_view->RefreshRow(row);
    m_view->ShowTestPartStates();
    m_view->SaveAllRecords();
}

// Railway ballast records and the others have separate models and dialogs, but the path is the
// same: set the take-over file, load, run. Without an application object the data folder is an
// empty string and the editor still opens.
void CTestPartDispatch::OpenGrunddaten()
{
    int row = -1;
    CVersuch* record = m_view->GetSelectedRecord(&row);
    if (!record)
        return;
    std::string computer;
    SystemInfo::ComputerName(computer);
    const CQaloApp* app = CQaloApp::Instance();
    const std::string dataFolder = app ? app->Settings.DataFolder : std::string();
    const bool railway = record->IsGleisschotter();
    if (railway) {
        GrunddatenGSModel model;
        // The take-over file is worked out from the data folder, the computer name and the railway
        // flag. It is assigned before Load, and the flag must match the kind of model used.
        model.TakeOver = TakeOverFile(dataFolder, computer, true);
        model.Load(*record);
        RunEditor<CGrunddatenGSDlg>(model, *record, row);
    } else {
        GrunddatenModel model;
        model.TakeOver = TakeOverFile(dataFolder, computer, false);
        model.Load(*record);
        RunEditor<CGrunddatenDlg>(model, *record, row);
    }
}

// Hands the selected record to the grano program instead of opening a dialog. Its order matters:
// check that the program exists, take back an earlier result, save it, forget the hand-back, and
// only then start. A failure at one step ends the method before the next.
void CTestPartDispatch::OpenSieveAnalysis()
{
    const CVersuch* record = m_view->GetSelectedRecord();
    if (!record)
        return;
    // Checked before the exchange is touched, so a missing program leaves an earlier result and
    // the records as they were.
    if (!CompanionExists(GranoRun::Program)) {
        ShowMessage(
            TranslatedText(kTextGranoMissing, "Das Siebanalyse-Programm grano wurde neben trelmo nicht gefunden."),
            "qalo", MsgOk | MsgIconInformation);
        return;
    }
    const CQaloApp* app = CQaloApp::Instance();
    const std::string dataFolder = app ? app->Settings.DataFolder : std::string();
    const bool editGranted = UiContext::Current().EditGranted();
    // A grading saved there earlier and not yet taken is taken before the file is replaced.
    GranoRun::Outcome taken = GranoRun::Outcome::Nothing;
    // Filled by MayHandOver with the row of a result it took. It need not be the selected row, so
    // it must not be replaced by the row of the record being sent.
    int row = -1;
    if (!GranoRun::MayHandOver(m_view->Records(), dataFolder, editGranted, MainState(), taken, row))
        return;
    if (taken == GranoRun::Outcome::Taken) {
        m_view->RefreshRow(row);
        m_view->ShowTestPartStates();
        // The file is replaced only once the store holds what was taken from it.
        if (!m_view->SaveAllRecords())
            return;
        // Reached only after a successful save. Forgetting the hand-back any earlier could lose
        // the grading if the save failed, as neither the store nor the exchange would then hold
        // it.
        GranoRun::ForgetTakenHandBack(dataFolder, MainState());
    }
    // The window title below is changed only when the start succeeded; otherwise the main window
    // keeps its present title.
    if (!GranoRun::Start(*record, dataFolder, editGranted, MainState()))
        return;
    // The sieve analysis finds the main window by this title to report back.
    m_view->window()->setWindowTitle(QString::fromUtf8(GranoRun::InactiveMainTitle));
}

// Works like RunEditor but also asks the model whether anything changed, so OK on an untouched
// sheet neither stores nor saves.
template <class Sheet, class Model>
void CTestPartDispatch::RunSheet(Model& model, CVersuch& record, int row)
{
    Sheet sheet(model, m_view);
    // The pages write the sheet's copy of the field as they are left, so Cancel must not
    // store it: only OK does.
    if (sheet.DoModal() != IDOK)
        return;
    const UiContext& app = UiContext::Current();
    // The three conditions are independent: the program may change data, the clicked part belongs
    // to the record, and the field text differs from what was loaded.
    if (!app.EditGranted() || !app.TestPartEditable() || !model.Changed())
        return;
    model.Store(record);
    m_view->RefreshRow(row);
    m_view->ShowTestPartStates();
    m_view->SaveAllRecords();
}

// Opens one of two armourstone sheets. The kind comes from the record if it has one, otherwise
// from a question to the user.
void CTestPartDispatch::OpenWBS()
{
    int row = -1;
    CVersuch* record = m_view->GetSelectedRecord(&row);
    if (!record)
        return;
    // The first part of the field holds the kind; an empty one means that the test has not been
    // started.
    std::string kind = record->GetFieldPart(Fld::Armourstone, 0);
    if (kind.empty()) {
        // A new test: which one is asked only where it can be stored.
        if (!UiContext::Current().EditGranted())
            return;
        CWBSVerzweigungDlg choice(m_view);
        choice.DoModal();
        // The dialog's return value is not used, only Choice. Any value other than 1 or 2 ends the
        // method without opening a sheet. The answer stays in the local variable, so the record is
        // unchanged until a sheet is stored.
        if (choice.Choice == 1)
            kind = "1";
        else if (choice.Choice == 2)
            kind = "2";
        else
            return;
    }
    // Only "1" selects the size sheet. Any other non-empty kind, not just "2", goes to the mass
    // sheet.
    if (kind == "1") {
        WbsSizeModel model;
        model.Load(*record);
        RunSheet<CWBSDlg01>(model, *record, row);
    } else {
        WbsMassModel model;
        model.Load(*record);
        RunSheet<CWBSDlg02>(model, *record, row);
    }
}

void CTestPartDispatch::OpenCrushed()
{
    int row = -1;
    if (CVersuch* record = m_view->GetSelectedRecord(&row)) {
        // A stored 0 gives mode 1 and a stored 1 gives mode 2. With no stored value the default 1
        // applies, so a new test starts in mode 2. It is set before Load.
        BruchflaechigkeitModel model;
        // The settings keep the mode of a new test one below the mode's number.
        model.DefaultMode = UiContext::Current().GetProfileInt("Bruchflaechigkeit", "BrechnungModus", 1) + 1;
        model.Load(*record);
        RunEditor<CGeo_b_BruchflaechigkeitDlg>(model, *record, row);
    }
}

// The dialog takes the record as well as the model, so it is built here and passed to the
// RunEditor overload that accepts a finished dialog.
void CTestPartDispatch::OpenKristallisation()
{
    int row = -1;
    if (CVersuch* record = m_view->GetSelectedRecord(&row)) {
        KristallisationModel model;
        model.Load(*record);
        CKristallisationDlg dialog(model, *record, m_view);
        RunEditor(dialog, model, *record, row);
    }
}

// Ordinary and railway records share this model and dialog; the key given to the model is the only
// difference. It must name a part the record has.
void CTestPartDispatch::OpenOver100(const char* key)
{
    int row = -1;
    if (CVersuch* record = m_view->GetSelectedRecord(&row)) {
        Laenger100Model model(key);
        model.Load(*record);
        RunEditor<CLaenger100Dlg>(model, *record, row);
    }
}

void CTestPartDispatch::OpenLaenger100()
{
    OpenOver100("VA_100MM");
}

void CTestPartDispatch::OpenLaenger100GS()
{
    OpenOver100("VA_GS_LAENGER100");
}

// Railway grain material has its own model and dialog; other records use the general pair. Model
// and dialog must be switched together, since the dialog is built on that model type.
void CTestPartDispatch::OpenRecycledComposition()
{
    int row = -1;
    CVersuch* record = m_view->GetSelectedRecord(&row);
    if (!record)
        return;
    if (record->IsRailwayGrainMaterial()) {
        ZusammRecycDBKGModel model;
        model.Load(*record);
        RunEditor<CZusammRecycDBKGDlg>(model, *record, row);
    } else {
        ZusammRecycModel model;
        model.Load(*record);
        RunEditor<CZusammRecycDlg>(model, *record, row);
    }
}

// Chooses between the simple and the standard editor. An existing entry decides by itself; only a
// record without one leads to a question.
void CTestPartDispatch::OpenKornform()
{
    int row = -1;
    CVersuch* record = m_view->GetSelectedRecord(&row);
    if (!record)
        return;
    const std::string entry = record->FindSecondaryTestEntry("VA_KORNF");
    // Standard is the starting choice, and without an entry only the answer Yes changes it.
    bool simple = false;
    if (entry.empty()) {
        // The question is asked in German only.
        simple = ShowMessage("Einfachen Kornform Dialog testen (sonst Standard Dialog) ?\n", "qalo",
                             MsgYesNo | MsgIconQuestion)
            == MsgResult::Yes;
    } else {
        // Part 2 of the stored entry marks the kind: "0" reopens the simple editor, any other text
        // the standard one. An existing test thus comes back in the editor that fits its data.
        simple = PartList(entry).Get(2) == "0";
    }
    if (simple) {
        KornformSDMEinfachModel model;
        model.Load(*record);
        CKornformSDMEinfachDlg dialog(model, m_view);
        // The icon is picked by the number of the menu command for this part, and set before
        // RunEditor shows the dialog.
        dialog.SetIconId(9214);
        RunEditor(dialog, model, *record, row);
    } else {
        KornformSDMModel model;
        model.Load(*record);
        CKornformSDMDlg dialog(model, m_view);
        dialog.SetIconId(9214);
        RunEditor(dialog, model, *record, row);
    }
}

// Built by hand rather than through OpenPlain only because the icon, numbered like command 9215,
// has to be set before the dialog runs.
void CTestPartDispatch::OpenPlattigkeit()
{
    int row = -1;
    if (CVersuch* record = m_view->GetSelectedRecord(&row)) {
        PlattigkeitModel model;
        model.Load(*record);
        CPlattigkeitDlg dialog(model, m_view);
        dialog.SetIconId(9215);
        RunEditor(dialog, model, *record, row);
    }
}

// Ballast and railway grain material have different editors. A record that is neither opens
// nothing, although Open still returns true for the key.
void CTestPartDispatch::OpenKornformGS()
{
    int row = -1;
    CVersuch* record = m_view->GetSelectedRecord(&row);
    if (!record)
        return;
    if (record->IsGleisschotter()) {
        KornformGleisschotterModel model;
        model.Load(*record);
        // This dialog gets the record as a pointer besides the model, so the record must stay in
        // place until RunEditor returns.
        CKornformGleisschotterDlg dialog(model, record, m_view);
        RunEditor(dialog, model, *record, row);
    } else if (record->IsRailwayGrainMaterial()) {
        KornformModel model;
        model.Load(*record);
        RunEditor<CKornformDlg>(model, *record, row);
    }
}

// Like the ballast branch of OpenKornformGS, but without asking for the kind of record: whatever
// is selected gets the ballast dialog.
void CTestPartDispatch::OpenPlattigkeitGS()
{
    int row = -1;
    if (CVersuch* record = m_view->GetSelectedRecord(&row)) {
        PlattigkeitGleisschotterModel model;
        model.Load(*record);
        CPlattigkeitGleisschotterDlg dialog(model, record, m_view);
        RunEditor(dialog, model, *record, row);
    }
}
