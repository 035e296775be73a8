/*
 * Lists the sieves of a tower with their passings and lets the user change one passing at a time.
 * OnInitDialog opens m_table from the tower and grading texts, Fill copies its rows into the list,
 * and OnEdit writes a changed passing to the table and refills. OnOK turns the table into
 * m_grading, so after a cancel Grading() still returns the text given to the constructor.
 */
#include "pordex/ui/WTSDlg.h"

#include "common/Translate.h"
#include "common/ui/ControlIds.h"
#include "pordex/ui/WTSEinSiebDlg.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CWTSDlg::CWTSDlg(const std::string& tower, const std::string& grading, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_tower(tower), m_grading(grading), m_list(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Werkstypische Sieblinie"));
    ControlIds::Set(m_list, 101);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({ToQ(TranslatedText(7110, "Sieb [mm]")), ToQ(TranslatedText(7111, "Durchgang [%]"))});
    m_list->setColumnWidth(0, 100);
    m_list->setColumnWidth(1, 100);
    m_list->setMinimumHeight(280);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    QPushButton* edit = MakeButton(1089, QStringLiteral("&Bearbeiten"));
    layout->addWidget(edit);
    layout->addLayout(MakeOkCancelRow());
    connect(edit, &QPushButton::clicked, this, &CWTSDlg::OnEdit);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
}

bool CWTSDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_table.Open(m_tower, m_grading);
    Fill();
    return true;
}

void CWTSDlg::Fill()
{
    // clear() deletes the items, so the selection is kept as an index; -1 means nothing was
    // selected.
    const int current = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    m_list->clear();
    for (const WtsTable::Row& row : m_table.rows) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, ToQ(row.sieve));
        item->setText(1, ToQ(row.passing));
    }
    if (current >= 0 && current < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(current));
}

void CWTSDlg::OnEdit()
{
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    // Fill adds the items in table order and the list is not sorted, so an item's index is also
    // its row in m_table.
    const int row = m_list->indexOfTopLevelItem(item);
    CWTSEinSiebDlg dlg(item->text(0), item->text(1), this);
    if (dlg.DoModal() != IDOK)
        return;
    m_table.SetPassing(row, FromQ(dlg.Passing()));
    Fill();
}

void CWTSDlg::OnOK()
{
    m_grading = m_table.Result();
    CqlDialog::OnOK();
}
