/*
 * Shows the offered rows as checkable list items and, on OK, turns the checked ones into a list of
 * months. The constructor builds the controls; a derived class then calls SetUpColumns to fill the
 * list. A changed check box goes through OnItemChanged to a delayed LinkRows, which has
 * ArchiveOffer work out the dependent states and writes them back. List item i, m_rows[i] and
 * checked[i] stand for the same row, so the list must not be sorted or refilled in another order.
 */
#include "trelmo/ui/ArchiveChoiceDlg.h"

#include "common/ui/ControlIds.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

CArchiveChoiceDlg::CArchiveChoiceDlg(int templateId, int folderEditId, const QString& caption, const QString& prompt,
                                     const std::string& folder, std::vector<ArchiveOfferRow> rows, QWidget* parent)
    : CqlDialog(templateId, parent), m_folder(folder), m_folderEditId(folderEditId), m_rows(std::move(rows)),
      m_list(new QTreeWidget(this))
{
    setWindowTitle(caption);
    // Archiving and dearchiving are allowed in the view-only program too.
    SetAlwaysEditable(true);
    auto* folderLabel = new QLabel(QStringLiteral("Archivverzeichnis:"), this);
    ControlIds::Set(folderLabel, 3000);
    auto* folderEdit = new QLineEdit(this);
    folderEdit->setReadOnly(true);
    ControlIds::Set(folderEdit, folderEditId);
    auto* promptLabel = new QLabel(prompt, this);
    ControlIds::Set(promptLabel, 3001);
    ControlIds::Set(m_list, kListId);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setMinimumHeight(260);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderLabel);
    layout->addWidget(folderEdit);
    layout->addWidget(promptLabel);
    layout->addWidget(m_list, 1);
    layout->addLayout(MakeOkCancelRow());
    connect(m_list, &QTreeWidget::itemChanged, this, &CArchiveChoiceDlg::OnItemChanged);
}

bool CArchiveChoiceDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    // After the dialog's texts were translated: a folder is no text to translate.
    SetDlgItemText(this, m_folderEditId, m_folder);
    return true;
}

// Appends one item per row without clearing the list, so a second call would show the rows twice.
void CArchiveChoiceDlg::SetUpColumns(const QStringList& captions, const std::vector<int>& widths, int keyColumn,
                                     bool withCount)
{
    m_list->setColumnCount(captions.size());
    m_list->setHeaderLabels(captions);
    for (int c = 0; c < captions.size() && c < static_cast<int>(widths.size()); ++c) {
        // With 110 given and a caption that needs 140 the column gets 140; 0 stays 0 and marks a
        // hidden column.
        const int width = widths[static_cast<std::size_t>(c)];
        // A caption longer than the width, as in a translation, widens its column.
        m_list->setColumnWidth(c, width == 0 ? 0 : std::max(width, m_list->header()->sectionSizeHint(c)));
        m_list->setColumnHidden(c, width == 0);
    }
    // Filling the items would otherwise emit itemChanged and start a linking run before the user
    // has clicked.
    const QSignalBlocker quiet(m_list);
    for (const ArchiveOfferRow& row : m_rows) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, ToQ(row.label));
        if (withCount)
            item->setText(1, QString::number(row.count));
        item->setText(keyColumn, ToQ(row.key));
        // CheckKey searches this copy, so it does not depend on keyColumn.
        item->setData(0, Qt::UserRole, ToQ(row.key));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

void CArchiveChoiceDlg::OnItemChanged(QTreeWidgetItem* item)
{
    // LinkRows sets check states itself; without this test its own changes would start another
    // run.
    if (m_linking)
        return;
    m_changedRow = m_list->indexOfTopLevelItem(item);
    // The rows are linked once the change has settled, as a one-shot timer would.
    if (!m_linkPending) {
        m_linkPending = true;
        QTimer::singleShot(1, this, &CArchiveChoiceDlg::LinkRows);
    }
}

void CArchiveChoiceDlg::LinkRows()
{
    m_linkPending = false;
    std::vector<bool> checked;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        checked.push_back(m_list->topLevelItem(i)->checkState(0) == Qt::Checked);
    // The states are read before and written back after this call, with m_changedRow telling which
    // row the others have to follow.
    ArchiveOffer::Propagate(m_rows, checked, m_changedRow);
    m_linking = true;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setCheckState(0, checked[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    m_linking = false;
}

// Setting the state goes through OnItemChanged, so on return the dependent rows may not have
// followed yet; LinkPending tells.
bool CArchiveChoiceDlg::CheckKey(const std::string& key, bool checked)
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (FromQ(item->data(0, Qt::UserRole).toString()) == key) {
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
            return true;
        }
    }
    return false;
}

void CArchiveChoiceDlg::OnOK()
{
    // OK can come before the timer has fired; a year just checked would then be collected without
    // its months.
    if (m_linkPending)
        LinkRows();
    std::vector<bool> checked;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        checked.push_back(m_list->topLevelItem(i)->checkState(0) == Qt::Checked);
    m_checkedMonths = ArchiveOffer::CheckedMonths(m_rows, checked);
    CqlDialog::OnOK();
}
