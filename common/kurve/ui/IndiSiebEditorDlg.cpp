/*
 * Lets the user edit a list of sieve sizes held in m_sieves. Each addition or removal changes that
 * list first and then refills the widget from it. The edited list reaches SieveList only through
 * OnOK; after a cancel it stays empty.
 */
#include "common/kurve/ui/IndiSiebEditorDlg.h"

#include "common/kurve/ui/NeuesSiebDlg.h"
#include "common/ui/ControlIds.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CIndiSiebEditorDlg::CIndiSiebEditorDlg(const std::string& list, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_sieves(list), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Auswahl individueller Siebe"));
    ControlIds::Set(m_list, 101);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    QPushButton* add = MakeButton(1174, QStringLiteral("&Neu"));
    QPushButton* remove = MakeButton(1206, QStringLiteral("&Löschen"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    layout->addLayout(buttons);
    layout->addLayout(MakeOkCancelRow());
    connect(add, &QPushButton::clicked, this, &CIndiSiebEditorDlg::OnNew);
    connect(remove, &QPushButton::clicked, this, &CIndiSiebEditorDlg::OnDelete);
}

bool CIndiSiebEditorDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    Fill(-1);
    return true;
}

void CIndiSiebEditorDlg::Fill(int select)
{
    // The widget is rebuilt from the entries in their order, so a row number is also the entry's
    // index, which OnDelete relies on.
    m_list->clear();
    for (const std::string& size : m_sieves.Entries())
        m_list->addItem(ToQ(size));
    if (select >= 0 && select < m_list->count())
        m_list->setCurrentRow(select);
}

void CIndiSiebEditorDlg::OnNew()
{
    CNeuesSiebDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted || dialog.Size().empty())
        return;
    // Add runs before Fill reads the entries, and its return value is the row to select
    // afterwards.
    Fill(m_sieves.Add(dialog.Size()));
}

void CIndiSiebEditorDlg::OnDelete()
{
    const int row = m_list->currentRow();
    // Qt can have a current row that is not selected; such a row is not deleted.
    if (row < 0 || !m_list->currentItem() || !m_list->currentItem()->isSelected())
        return;
    Fill(m_sieves.Remove(row));
}

void CIndiSiebEditorDlg::OnOK()
{
    // Stored before the base handler runs, so the result is ready when the dialog closes.
    m_result = m_sieves.Result();
    CqlDialog::OnOK();
}
