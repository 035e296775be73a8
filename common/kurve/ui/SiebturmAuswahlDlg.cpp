/*
 * Lists the named towers in two columns and returns the sizes of the selected one as text.
 * m_towers holds the data and the tree widget mirrors it row by row, so a change goes to m_towers
 * first and FillList then rebuilds the widget. Changes stay in memory until OnApply or OnOK calls
 * Save. The enabled state of the buttons follows the selection, except for the apply button, which
 * follows unsaved changes.
 */
#include "common/kurve/ui/SiebturmAuswahlDlg.h"

#include "common/MessageTextIds.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/kurve/ui/SiebturmEditorDlg.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>

namespace {

// 1206 deletes, 1175 edits, 1209 duplicates and 1176 writes the list. They start disabled together
// with OK, as nothing is selected or changed yet.
const int kButtons[] = {IDOK, 1206, 1175, 1209, 1176};

} // namespace

CSiebturmAuswahlDlg::CSiebturmAuswahlDlg(std::filesystem::path dataFolder, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_dataFolder(std::move(dataFolder))
{
    setWindowTitle(QStringLiteral("Zielsiebturm-Auswahl"));
    // Both strings are written after OK, so a cancelled editor leaves the caller's values as they
    // were.
    EditTower = [this](std::string& name, std::string& sizes) {
        CSiebturmEditorDlg editor(m_dataFolder, this);
        editor.ShowName(true);
        editor.SetName(name);
        editor.SetSieves(sizes);
        if (editor.DoModal() != IDOK)
            return false;
        name = editor.GetName();
        sizes = editor.GetSieves();
        return true;
    };

    auto* layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    ControlIds::Set(m_list, 101);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAllColumnsShowFocus(true);
    m_list->setColumnCount(2);
    m_list->setMinimumSize(680, 260);
    layout->addWidget(m_list, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* remove = MakeButton(1206, QStringLiteral("&Löschen"));
    QPushButton* edit = MakeButton(1175, QStringLiteral("&Bearbeiten"));
    QPushButton* duplicate = MakeButton(1209, QStringLiteral("&Duplizieren"));
    m_apply = MakeButton(1176, QStringLiteral("Übe&rnehmen"));
    buttons->addWidget(duplicate);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    buttons->addWidget(m_apply);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addLayout(MakeOkCancelRow());

    connect(remove, &QPushButton::clicked, this, &CSiebturmAuswahlDlg::OnDelete);
    connect(edit, &QPushButton::clicked, this, &CSiebturmAuswahlDlg::OnEdit);
    connect(duplicate, &QPushButton::clicked, this, &CSiebturmAuswahlDlg::OnDuplicate);
    connect(m_apply, &QPushButton::clicked, this, &CSiebturmAuswahlDlg::OnApply);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CSiebturmAuswahlDlg::OnSelectionChanged);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this]() { OnOK(); });
}

bool CSiebturmAuswahlDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_list->setHeaderLabels({ToQ(TranslatedText(7180, "Bezeichnung")), ToQ(TranslatedText(7181, "Siebe"))});
    m_list->header()->resizeSection(0, 150);
    m_list->header()->resizeSection(1, 500);
    m_towers.LoadMixTowers(m_dataFolder / "zelktuerme.dat");
    const std::string damage = m_towers.DamageMessage();
    if (!damage.empty())
        ShowMessage(damage, "", MsgOk | MsgIconWarning);
    // Without the edit permission OK stays disabled whatever is selected.
    m_okAllowed = GetDlgItem(IDOK) && GetDlgItem(IDOK)->isEnabled();
    // Must come after m_okAllowed has been read: FillList ends in OnSelectionChanged, which sets
    // the state of OK anew.
    FillList(-1);
    // This matters for 1176, which OnSelectionChanged does not touch.
    for (int id : kButtons)
        EnableItem(id, false);
    return true;
}

// Rebuilds the rows and selects the given one; -1 or a row past the end leaves nothing selected.
void CSiebturmAuswahlDlg::FillList(int select)
{
    m_list->clear();
    for (const MixTowerList::Tower& tower : m_towers.towers)
        new QTreeWidgetItem(m_list, {ToQ(tower.name), ToQ(tower.sizes)});
    if (select >= 0 && select < m_list->topLevelItemCount()) {
        m_list->setCurrentItem(m_list->topLevelItem(select));
        m_list->topLevelItem(select)->setSelected(true);
    }
    // Called directly, because a rebuild that changes no selection, such as the first one, gives
    // no signal to set the buttons by.
    OnSelectionChanged();
}

// Returns -1 without a selection. Otherwise the row is also the index into m_towers.towers, since
// FillList adds the rows in that order and the widget does not sort them.
int CSiebturmAuswahlDlg::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.size() == 1 ? m_list->indexOfTopLevelItem(selected.front()) : -1;
}

void CSiebturmAuswahlDlg::OnSelectionChanged()
{
    const bool one = SelectedRow() >= 0;
    EnableItem(IDOK, one && m_okAllowed);
    for (int id : {1206, 1175, 1209})
        EnableItem(id, one);
}

void CSiebturmAuswahlDlg::OnEdit()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    std::string name = m_towers.towers[static_cast<std::size_t>(row)].name;
    // The editor works on copies, so the tower in the list stays as it is until Edit is called.
    std::string sizes = m_towers.Result(row);
    if (!EditTower(name, sizes))
        return;
    m_towers.Edit(row, name, sizes);
    FillList(row);
    m_apply->setEnabled(true);
}

void CSiebturmAuswahlDlg::OnDuplicate()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    m_towers.Duplicate(row, TranslatedText(7182, "[Kopie] "));
    FillList(row);
    m_apply->setEnabled(true);
}

void CSiebturmAuswahlDlg::OnDelete()
{
    const int row = SelectedRow();
    // Unlike in OnEdit and OnDuplicate the row may be -1 here; when Delete returns false, the list
    // and the buttons stay untouched.
    if (!m_towers.Delete(row))
        return;
    FillList(-1);
    m_apply->setEnabled(true);
}

bool CSiebturmAuswahlDlg::Save()
{
    std::string reason;
    if (m_towers.SaveMixTowers(reason))
        return true;
    // Copied at once, because the calls that build the message can change errno.
    const int err = errno;
    ShowMessage("ERROR 6664\n\n[" + m_towers.Path().string() + "] "
                    + TranslatedText(kTextFileNotWritten, "konnte nicht geschrieben werden.") + "\n\n"
                    + WriteFailureReason(err, reason),
                "", MsgOk | MsgIconError);
    return false;
}

bool CSiebturmAuswahlDlg::OnApply()
{
    // After a failed write the button stays enabled, so the user can try again.
    if (!Save())
        return false;
    m_apply->setEnabled(false);
    return true;
}

void CSiebturmAuswahlDlg::OnOK()
{
    // Read from the list in memory, so an edit that was not applied before is part of the result.
    m_result = m_towers.Result(SelectedRow());
    // The tower is taken even when the list could not be written; the message says so.
    Save();
    CqlDialog::OnOK();
}
