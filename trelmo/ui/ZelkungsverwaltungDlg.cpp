/*
 * Shows the mix files of one folder and lets the user open, delete or duplicate them or move them
 * to a second folder. m_items holds the files and the tree repeats them row by row, so a change is
 * made in m_items first and ShowItems then rebuilds the tree. Selections are carried across as
 * paths, since row numbers shift. OnInitDialog sets the listed and the target folder, swapped in
 * archive mode, so it must run before FillList and MoveSelected. OnDearchive opens a second
 * instance in that mode.
 */
#include "trelmo/ui/ZelkungsverwaltungDlg.h"
#include "common/MendTextIds.h"

#include "common/Translate.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/PersListCtrl.h"
#include "trelmo/records/StatisticsTextIds.h"
#include "trelmo/shell/ZelkStart.h"
#include "common/ProgramWordTextIds.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>

int CZelkungsverwaltungDlg::s_sortDirection = 0;

CZelkungsverwaltungDlg::CZelkungsverwaltungDlg(const std::filesystem::path& dataFolder,
                                               const std::filesystem::path& archiveFolder, bool archiveMode,
                                               QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_archiveMode(archiveMode), m_dataFolder(dataFolder),
      m_archiveFolder(archiveFolder), m_list(new CPersListCtrl(this)), m_ops(&FileOps::System())
{
    // The only way out must stay usable where records may not be edited.
    SetAlwaysEditable(true);
    setWindowTitle(QStringLiteral("Zelkungsverwaltung"));
    ControlIds::Set(m_list, IdList);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setMinimumSize(760, 300);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnOpen(); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int column) { OnColumnClick(column); });
    m_list->header()->setSectionsClickable(true);

    auto* buttons = new QHBoxLayout;
    const std::pair<int, QString> commands[] = {
        {IdOpen, QStringLiteral("Ö&ffnen")},
        {IdDelete, QStringLiteral("&Löschen")},
        {IdDuplicate, QStringLiteral("Du&plizieren")},
        {IdArchive, QStringLiteral("&Archivieren")},
        {IdDearchive, QStringLiteral("&Dearchivieren")},
    };
    for (const auto& [id, text] : commands) {
        QPushButton* button = MakeButton(id, text);
        buttons->addWidget(button);
        // The id is copied by name because C++17 does not let a lambda capture a structured
        // binding directly, and the loop variable is gone by the time the button is clicked.
        connect(button, &QPushButton::clicked, this, [this, id = id] {
            switch (id) {
            case IdOpen:
                OnOpen();
                break;
            case IdDelete:
                OnDelete();
                break;
            case IdDuplicate:
                OnDuplicate();
                break;
            case IdArchive:
                MoveSelected();
                break;
            default:
                OnDearchive();
                break;
            }
        });
    }
    buttons->addStretch(1);
    QPushButton* close = MakeButton(IDOK, ToQ(TranslatedText(kTextCloseButton, "Schließen")));
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

CZelkungsverwaltungDlg::~CZelkungsverwaltungDlg() = default;

bool CZelkungsverwaltungDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    const std::filesystem::path zelk = m_dataFolder / "zelk";
    // With data folder D, normal mode lists D/zelk and moves files into the archive folder;
    // archive mode lists the archive folder and moves them back into D/zelk.
    m_listed = m_archiveMode ? m_archiveFolder : zelk;
    m_target = m_archiveMode ? zelk : m_archiveFolder;
    if (m_archiveMode) {
        setWindowTitle(ToQ(TranslatedText(kTextMixesDearchive, "Zelkungsverwaltung Dearchivieren")));
        EnableItem(IdArchive, false);
        EnableItem(IdOpen, false);
        // Shifted by 60 pixels each way, so the dialog that opened it stays visible behind.
        move(pos() + QPoint(60, 60));
    }
    m_list->setHeaderLabels({ToQ(TranslatedText(5270, "Status")), ToQ(TranslatedText(5271, "Bezeichnung")),
                             ToQ(TranslatedText(5272, "Anz. Mat.")), ToQ(TranslatedText(5273, "angelegt am")),
                             ToQ(TranslatedText(5274, "Anforderung")), ToQ(TranslatedText(5275, "Datei"))});
    // The default text has one width for each of the six columns. The first is 0, and the loop
    // below starts at 1 to leave that column alone.
    m_list->LoadColumnWidths("Zelkverwaltung", "spaltenbreiten", "0;85;95;70;170;304;");
    for (int column = 1; column < m_list->columnCount(); ++column)
        m_list->FitDefaultWidth(column);
    FillList();
    UpdateButtons();
    return true;
}

// Reads the folder again, which drops the selection and the order set by a column click.
void CZelkungsverwaltungDlg::FillList()
{
    m_items = CMixFileFolder::List(m_listed);
    ShowItems({});
}

void CZelkungsverwaltungDlg::ShowItems(const std::vector<std::filesystem::path>& selected)
{
    // Selecting rows would otherwise run UpdateButtons through itemSelectionChanged again and
    // again. With the signals blocked it has to be called once at the end.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const CMixFileFolder::Item& item : m_items) {
        QStringList texts;
        for (const std::string& text : item.texts)
            texts << ToQ(text);
        auto* row = new QTreeWidgetItem(m_list, texts);
        if (std::find(selected.begin(), selected.end(), item.path) != selected.end())
            row->setSelected(true);
    }
    UpdateButtons();
}

std::filesystem::path CZelkungsverwaltungDlg::PathOf(int row) const
{
    // A row outside the list gives an empty path.
    return row >= 0 && row < static_cast<int>(m_items.size()) ? m_items[static_cast<std::size_t>(row)].path
                                                              : std::filesystem::path();
}

std::vector<int> CZelkungsverwaltungDlg::SelectedRows() const
{
    // The rows come in ascending order; OnDelete and MoveSelected rely on this when they walk them
    // backwards.
    std::vector<int> rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->isSelected())
            rows.push_back(i);
    }
    return rows;
}

void CZelkungsverwaltungDlg::UpdateButtons()
{
    const std::size_t selected = SelectedRows().size();
    // Delete stays enabled without a selection, since OnDelete returns at once for an empty one.
    // Open and duplicate need exactly one file.
    EnableItem(IdDelete, true);
    EnableItem(IdOpen, selected == 1);
    EnableItem(IdDuplicate, selected == 1);
}

void CZelkungsverwaltungDlg::OnOpen()
{
    // A double click arrives here without the button, so the count is checked again.
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1)
        return;
    StartZelkOn(PathOf(rows.front()));
    EndDialog(IDOK);
}

void CZelkungsverwaltungDlg::OnDelete()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    // The text follows the number directly and so brings its own leading blank: three rows give "3
    // gewählte Zelkung(en) löschen ?".
    const MsgResult answer =
        ShowMessage(std::to_string(rows.size()) + TranslatedText(5276, " gewählte Zelkung(en) löschen ?"),
                    TranslatedText(5277, "Zelkung löschen"), MsgYesNoCancel | MsgIconQuestion);
    if (answer != MsgResult::Yes)
        return;
    std::vector<std::filesystem::path> kept;
    // Goes from the last row to the first, so an erased entry does not shift the rows still to
    // come. With rows 1 and 4, erasing 1 first would move the other file to row 3.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const std::filesystem::path path = PathOf(*it);
        std::string error;
        if (!CMixFileFolder::Delete(path, &error, *m_ops)) {
            // A file that could not be deleted stays in m_items and is selected again afterwards;
            // the loop goes on with the others.
            kept.push_back(path);
            ShowMessage(TranslatedText(kTextMixNotDeleted, "Folgende Datei konnte nicht gelöscht werden:") + "\n"
                            + path.string() + "\n" + error,
                        TranslatedText(kTextErrorCaption, "FEHLER"), MsgOk | MsgIconError);
            continue;
        }
        m_items.erase(m_items.begin() + *it);
    }
    ShowItems(kept);
}

void CZelkungsverwaltungDlg::OnDuplicate()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1)
        return;
    const std::filesystem::path source = PathOf(rows.front());
    CMixFileFolder::Item copy;
    std::string error;
    if (!CMixFileFolder::Duplicate(source, std::time(nullptr), copy, &error, *m_ops)) {
        ShowMessage(TranslatedText(kTextMixNotCopied, "Die Zelkung konnte nicht dupliziert werden:") + "\n"
                        + source.string() + "\n" + error,
                    TranslatedText(kTextErrorCaption, "FEHLER"), MsgOk | MsgIconError);
        return;
    }
    // The copy takes the row of its source, which moves down by one: a source in row 2 ends up in
    // row 3, with the selected copy above it.
    m_items.insert(m_items.begin() + rows.front(), copy);
    ShowItems({copy.path});
}

// Serves archiving and dearchiving alike: m_target alone decides the direction. Files that could
// not be moved stay listed and selected.
void CZelkungsverwaltungDlg::MoveSelected()
{
    const std::vector<int> rows = SelectedRows();
    // The target folder is created ahead of the first move, and not at all when nothing is
    // selected.
    if (!rows.empty())
        FileSystem::CreateFolder(m_target, true);
    std::vector<std::filesystem::path> kept;
    // Backwards as in OnDelete, because moved files are erased from m_items by row.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const std::filesystem::path path = PathOf(*it);
        std::filesystem::path target;
        std::string error;
        if (!CMixFileFolder::Move(path, m_target, target, &error, *m_ops)) {
            ShowMessage(TranslatedText(kTextErrorCaption, "FEHLER") + ":\n"
                            + TranslatedText(7290, "Folgende Datei konnte nicht verschoben werden:") + "\n"
                            + path.string() + "\n" + target.string() + "\n\n" + error,
                        "", MsgOk);
            kept.push_back(path);
            continue;
        }
        m_items.erase(m_items.begin() + *it);
    }
    ShowItems(kept);
}

void CZelkungsverwaltungDlg::OnDearchive()
{
    if (m_archiveMode) {
        MoveSelected();
        return;
    }
    // The second dialog works with the same file operations. It may have moved files back into the
    // folder listed here, so the list is read again once it closes.
    CZelkungsverwaltungDlg archive(m_dataFolder, m_archiveFolder, true, this);
    archive.SetFileOps(*m_ops);
    archive.DoModal();
    FillList();
}

void CZelkungsverwaltungDlg::OnColumnClick(int column)
{
    // Flipped before sorting and added to the column number: the first click of a program run, on
    // column 2, sorts by 102, and a following click on column 3 sorts by 3.
    s_sortDirection = s_sortDirection == 0 ? 100 : 0;
    // The paths are collected before the sort, because PathOf needs m_items in the order still
    // shown.
    std::vector<std::filesystem::path> selected;
    for (int row : SelectedRows())
        selected.push_back(PathOf(row));
    CMixFileFolder::Sort(m_items, column + s_sortDirection);
    ShowItems(selected);
}
