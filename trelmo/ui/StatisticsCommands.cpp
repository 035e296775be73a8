/*
 * Runs both statistics commands through RunStatistics, which presets a dialog from the marked
 * records, has the records selected by the dialog's filter and offers to open the result in a
 * companion program. The steps form a chain, and each refusal or cancelled dialog ends it quietly
 * or after its own message. The focused record is the reference for texts and key, while the marks
 * supply the date range.
 */
#include "trelmo/ui/StatisticsCommands.h"

#include "common/Translate.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/StatisticsSelection.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/CompanionStart.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordCommandTextIds.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/ui/ExListCtrl.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/StatistikDlg.h"

#include <ctime>

// The view is also the QObject parent and deletes this object, so m_view stays valid.
CStatisticsCommands::CStatisticsCommands(CForm1View* view) : QObject(view), m_view(view) { }

CStatisticsCommands::~CStatisticsCommands() = default;

// The registry is not needed: both commands belong to the view's own panel.
void CStatisticsCommands::InstallCommands(CCommandRegistry&)
{
    m_view->SetPanelCommand(CForm1View::IdPeriodStatistics, [this] { OnPeriodStatistics(); });
    m_view->SetPanelCommand(CForm1View::IdMaterialStatistics, [this] { OnMaterialStatistics(); });
}

void CStatisticsCommands::OnMaterialStatistics()
{
    RunStatistics(true);
}

void CStatisticsCommands::OnPeriodStatistics()
{
    RunStatistics(false);
}

void CStatisticsCommands::RunStatistics(bool material)
{
    // The statistics takes its records and its preset from the marked rows: with none marked it
    // would find nothing whatever the user chose.
    if (m_view->SelectedRows().empty()) {
        ShowMessage(TranslatedText(kTextMarkRecordsFirst,
                                   "Markieren Sie bitte zuerst einen Datensatz (oder die "
                                   "Datensätze der Statistik)."),
                    TranslatedText(5175, "Statistik"), MsgOk | MsgIconInformation);
        return;
    }
    int focused = -1;
    // Also stores the record's row in focused, which the date range below takes together with the
    // rows.
    CVersuch* reference = m_view->GetSelectedRecord(&focused);
    if (!reference)
        return;
    CRecordList& records = m_view->Records();
    std::vector<CStatisticsSelection::Row> rows;
    const std::vector<int> selected = m_view->SelectedRows();
    // All records go in, marked or not, so that an index in rows equals the list row. The binary
    // search needs the selected rows in ascending order.
    for (int i = 0; i < records.Count(); ++i)
        rows.push_back({records.Record(i), std::binary_search(selected.begin(), selected.end(), i)});

    CStatistikDlg dialog(records.DataFolder(), m_view);
    CStatistikDlgModel& model = dialog.Model();
    CStatisticsSelection::GetSelectionDateRange(rows, focused, model.FirstDay, model.LastDay);
    // Four parts in fixed order with a bar between them, as in "A|12|B|3"; an empty part still
    // keeps its place.
    model.OperatorPlant = reference->GetFieldPart(Fld::Basic, Basic::Operator) + "|"
        + reference->GetFieldPart(Fld::Basic, Basic::OperatorNumber) + "|"
        + reference->GetFieldPart(Fld::Basic, Basic::Plant) + "|"
        + reference->GetFieldPart(Fld::Basic, Basic::PlantNumber);
    model.TestKindsNotAsked = true;
    model.MaterialMode = material;
    if (material) {
        model.MaterialText = ShownBuiltInMaterialText(reference->GetFieldPart(Fld::MaterialTexts, Marks::Designation))
            + "  (" + ShownBuiltInMaterialText(reference->GetFieldPart(Fld::ListTexts, ListCol::MaterialKind)) + ")";
        std::string tower = reference->GetFieldPart(Fld::SieveTower, Tower::Sizes);
        // Searching resumes two characters on, behind the inserted comma and space: "31;16;8"
        // becomes "31, 16;8" and then "31, 16, 8".
        for (std::size_t at = tower.find(';'); at != std::string::npos; at = tower.find(';', at + 2))
            tower.replace(at, 1, ", ");
        model.TowerText = tower;
        model.MaterialKey = reference->GetMaterialKey();
    }
    dialog.SetIconId(material ? CForm1View::IdMaterialStatistics : CForm1View::IdPeriodStatistics);
    if (dialog.DoModal() != IDOK)
        return;
    // Asked before the statistics is created, and once more before the companion starts, since
    // things may change while the question is open.
    if (WarnIfGranoRunning())
        return;
    const std::filesystem::path path = CStatisticsSelection::SelectStatisticsRecords(
        rows, dialog.Filter(), *reference, records.DataFolder(), std::time(nullptr));
    // An empty path means that there is no statistics to open, so the question is left out.
    if (path.empty())
        return;
    const MsgResult answer =
        ShowMessage(TranslatedText(5174, "Statistik wurde erstellt.\n\nSoll die Statistikverwaltung gestartet werden?"),
                    TranslatedText(5175, "Statistik"), MsgYesNoCancel | MsgIconQuestion);
    // No and Cancel act alike: the companion is not started, and the created statistics stays.
    if (answer != MsgResult::Yes)
        return;
    if (WarnIfGranoRunning())
        return;
    StartCompanion("brenlo", path);
}
