/*
 * Lets the user pick a plant and hands its data folder to the application. The model holds the
 * plants and their order; the tree repeats it, one item per model row, so a row number means the
 * same plant in both. A change of order therefore goes through the model first and then through
 * Fill, which rebuilds the tree. Run drives it all: it builds the dialog, shows it and turns the
 * result into a Choice.
 */
#include "trelmo/ui/WerkauswahlDlg.h"
#include "common/MendTextIds.h"

#include "common/OwnTextIds.h"
#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/FileDialogHandler.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/ui/WerkauswahlListCtrl.h"
#include "common/ProgramWordTextIds.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kCaption = "Werkauswahl";

} // namespace

CWerkauswahlDlg::CWerkauswahlDlg(const std::filesystem::path& programFolder, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_model(programFolder)
{
    // Start-up cannot go on without it: the view-only mode must not blank its open button.
    SetAlwaysEditable(true);
    setWindowTitle(QString::fromUtf8(kCaption));
    m_list = new CWerkauswahlListCtrl(this);
    ControlIds::Set(m_list, IdList);
    m_list->setMinimumSize(820, 240);
    connect(m_list, &CWerkauswahlListCtrl::DataFolderButtonClicked, this, [this](int row) { OnDataFolderButton(row); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnOpenPlant(); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { UpdateOk(); });
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int column) { OnHeaderClicked(column); });

    auto* order = new QHBoxLayout;
    QPushButton* up = MakeButton(IdUp, QStringLiteral("&rauf"));
    QPushButton* down = MakeButton(IdDown, QStringLiteral("r&unter"));
    QPushButton* own = MakeButton(IdOwnOrder, QStringLiteral("&eigene Sortierung"));
    connect(up, &QPushButton::clicked, this, [this] { OnUp(); });
    connect(down, &QPushButton::clicked, this, [this] { OnDown(); });
    connect(own, &QPushButton::clicked, this, [this] { OnOwnOrder(); });
    order->addWidget(up);
    order->addWidget(down);
    order->addWidget(own);
    order->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(order);
    layout->addLayout(MakeOkCancelRow(ToQ(TranslatedText(kTextOpenPlant, "Gewähltes Werk öffnen"))));
    EnableItem(IDOK, false);
    EnableItem(IdOwnOrder, false);
}

// Loads the plants once, whichever of DoModal and OnInitDialog comes first, and remembers a failed
// load in m_noRows. Later calls return the remembered answer without reading again.
bool CWerkauswahlDlg::Prepare()
{
    if (!m_prepared) {
        m_prepared = true;
        m_noRows = !m_model.Load();
    }
    return !m_noRows;
}

int CWerkauswahlDlg::DoModal()
{
    if (!Prepare())
        return IDCANCEL;
    const std::string unread = m_model.ConfigMapMessage();
    if (!unread.empty())
        ShowMessage(unread, kCaption, MsgOk | MsgIconWarning);
    return CqlDialog::DoModal();
}

bool CWerkauswahlDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    Prepare();
    m_list->setHeaderLabels({QString(), ToQ(TranslatedText(kTextPlantColumn, "Werk (Nr.)")),
                             ToQ(TranslatedText(kTextOperatorColumn, "Betreiber (Nr.)")),
                             ToQ(TranslatedText(kTextLastOpenedColumn, "letzter Aufruf")),
                             ToQ(TranslatedText(kTextDataFolderColumn, "Datenpfad"))});
    // The loop reads ColumnCount entries, so a new model column needs a width here. The visible
    // ones add up to 200 + 180 + 120 + 300 = 800, within the minimum list width of 820.
    const int widths[] = {0, 200, 180, 120, 300};
    for (int column = 0; column < CWerkauswahlModel::ColumnCount; ++column)
        m_list->setColumnWidth(column, widths[column]);
    m_list->setColumnHidden(CWerkauswahlModel::ColKey, true);
    m_list->header()->setSectionsClickable(true);
    Fill(std::string());
    EnableItem(IDOK, false);
    return true;
}

// Selects the plant again by its key, because a row number no longer names the same plant after a
// move or a sort. An empty or unknown key leaves nothing selected.
void CWerkauswahlDlg::Fill(const std::string& selectKey)
{
    m_list->clear();
    int select = -1;
    for (int row = 0; row < m_model.RowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < CWerkauswahlModel::ColumnCount; ++column)
            texts << ToQ(m_model.CellText(row, column));
        new QTreeWidgetItem(m_list, texts);
        if (!selectKey.empty() && m_model.Row(row).Key == selectKey)
            select = row;
    }
    SelectRow(select);
    UpdateOk();
}

// An item can stay current after it has been deselected, so both are checked and the answer is
// then -1. Any other result is also an index into the model.
int CWerkauswahlDlg::SelectedRow() const
{
    QTreeWidgetItem* item = m_list->currentItem();
    return item && item->isSelected() ? m_list->indexOfTopLevelItem(item) : -1;
}

void CWerkauswahlDlg::SelectRow(int row)
{
    if (row >= 0 && row < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(row));
    UpdateOk();
}

void CWerkauswahlDlg::UpdateOk()
{
    EnableItem(IDOK, m_model.CanOpen(SelectedRow()));
}

void CWerkauswahlDlg::OnUp()
{
    const int row = SelectedRow();
    // After a successful move the plant sits one row higher: from row 3 it is now Row(2), whose
    // key puts the selection back on it.
    if (m_model.MoveUp(row))
        Fill(m_model.Row(row - 1).Key);
}

void CWerkauswahlDlg::OnDown()
{
    const int row = SelectedRow();
    if (m_model.MoveDown(row))
        Fill(m_model.Row(row + 1).Key);
}

void CWerkauswahlDlg::OnHeaderClicked(int column)
{
    // The key is taken before the sort, while the row still points at the selected plant.
    const int row = SelectedRow();
    const std::string key = row >= 0 ? m_model.Row(row).Key : std::string();
    // Asked before the sort, so only the click that leaves the own order switches the buttons.
    // Moving rows stays off until OnOwnOrder turns it on again.
    if (m_model.OwnOrder()) {
        EnableItem(IdOwnOrder, true);
        EnableItem(IdUp, false);
        EnableItem(IdDown, false);
    }
    m_model.SortByColumn(column);
    Fill(key);
}

void CWerkauswahlDlg::OnOwnOrder()
{
    const int row = SelectedRow();
    const std::string key = row >= 0 ? m_model.Row(row).Key : std::string();
    m_model.RestoreOwnOrder();
    EnableItem(IdOwnOrder, false);
    EnableItem(IdUp, true);
    EnableItem(IdDown, true);
    Fill(key);
}

void CWerkauswahlDlg::OnDataFolderButton(int row)
{
    if (row < 0 || row >= m_model.RowCount())
        return;
    const WERKDATEN& plant = m_model.Row(row);
    // Offers the plant's present folder or, if it has none, the one chosen last. AskFolder puts
    // the answer into the same variable; a cancelled question and an unchanged answer both return
    // without changing the model.
    std::string folder = plant.DataFolder.empty() ? m_model.LastChosenFolder() : plant.DataFolder;
    if (!AskFolder(TranslatedText(kTextChooseDataFolder, "Bitte Datenverzeichnis auswählen:"), folder)
        || folder == plant.DataFolder)
        return;
    std::string why;
    switch (m_model.ChooseFolder(row, folder, &why)) {
    case CWerkauswahlModel::FolderResult::InUse: {
        std::string text = TranslatedText(kTextFolderInUse,
                                          "Der Pfad ...\n%1\n... wird bereits von einem anderen "
                                          "Werk genutzt.\nBitte wählen Sie einen anderen Pfad aus!");
        CStringTool::FindReplace(text, "%1", folder, false);
        ShowMessage(text, kCaption, MsgOk | MsgIconError);
        return;
    }
    case CWerkauswahlModel::FolderResult::WriteFailed:
        ShowMessage(TranslatedText(kTextFolderNotStored, "Der Datenpfad kann nicht gespeichert werden:") + "\n" + why,
                    kCaption, MsgOk | MsgIconError);
        return;
    case CWerkauswahlModel::FolderResult::Changed:
        // The order has not changed, so replacing one cell is enough and keeps the selection. The
        // button is checked again because the new folder may make the plant openable.
        if (QTreeWidgetItem* item = m_list->topLevelItem(row))
            item->setText(CWerkauswahlModel::ColDataFolder, ToQ(folder));
        UpdateOk();
        return;
    case CWerkauswahlModel::FolderResult::Unchanged:
        return;
    }
}

void CWerkauswahlDlg::OnOpenPlant()
{
    // A double click comes here without passing the OK button, so the button's disabled state does
    // not cover this path and the model is asked again.
    const int row = SelectedRow();
    if (!m_model.CanOpen(row))
        return;
    std::string why;
    if (!m_model.Open(row, &why)) {
        ShowMessage(TranslatedText(kTextPlantNotOpened, "Das Werk kann nicht geöffnet werden:") + "\n" + why, kCaption,
                    MsgOk | MsgIconError);
        return;
    }
    // Set before the dialog ends, because Run reads it once DoModal has returned IDOK.
    m_chosen = m_model.Row(row).DataFolder;
    EndDialog(IDOK);
}

// Leaves out the base class, so IDOK is given only after the model has opened the plant.
void CWerkauswahlDlg::OnOK()
{
    OnOpenPlant();
}

void CWerkauswahlDlg::done(int result)
{
    // However the dialog ends, the order shown is kept for the next start.
    if (!m_closed && m_prepared && !m_noRows) {
        // Set first, so a further call of done does not close the model twice. A model without
        // rows is not closed at all.
        m_closed = true;
        m_model.Close();
    }
    CqlDialog::done(result);
}

CWerkauswahlDlg::Choice CWerkauswahlDlg::Run(CQaloApp& app, QWidget* parent)
{
    std::filesystem::path programFolder;
    if (!app.GetExeFolder(programFolder))
        return Choice::NoPlantList;
    CWerkauswahlDlg dialog(programFolder, parent);
    // DoModal answers IDCANCEL both for an installation without plants and for a cancelled choice;
    // HadNoRows tells the two apart.
    if (dialog.DoModal() != IDOK)
        return dialog.HadNoRows() ? Choice::NoPlantList : Choice::Cancelled;
    return CWerkauswahlModel::ApplyToApplication(app, dialog.ChosenDataFolder()) ? Choice::Opened : Choice::Failed;
}
