/*
 * Lets the user mark categories in the left list and mirrors the accepted ones in the right list.
 * m_selection is the authority on what is chosen: a click is offered to it, and the left list is
 * set back where it refuses. The text returned by Value() changes only on OK, so a cancelled
 * dialog still gives the value it was opened with.
 */
#include "pordex/ui/KategorieDlg.h"

#include "common/ui/ControlIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CKategorieDlg::CKategorieDlg(const std::vector<std::string>& categories, const std::string& value, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_categories(categories), m_value(value), m_all(new QListWidget(this)),
      m_chosen(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Kategorien auswählen"));
    ControlIds::Set(m_all, 101);
    ControlIds::Set(m_chosen, 1009);
    m_all->setSelectionMode(QAbstractItemView::MultiSelection);
    m_chosen->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_all);
    auto* right = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("gewählte Kategorien (max. 3):"), this);
    ControlIds::Set(label, 3000);
    right->addWidget(label);
    right->addWidget(m_chosen);
    lists->addLayout(right);
    layout->addLayout(lists);
    layout->addLayout(MakeOkCancelRow());
    connect(m_all, &QListWidget::itemSelectionChanged, this, &CKategorieDlg::OnSelectionChanged);
}

bool CKategorieDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_selection.Open(m_categories, m_value);
    // The signal is already connected, so marking the items here would run the handler while the
    // list is half filled.
    m_updating = true;
    for (std::size_t i = 0; i < m_categories.size(); ++i) {
        auto* item = new QListWidgetItem(ToQ(m_categories[i]), m_all);
        item->setSelected(m_selection.IsSelected(static_cast<int>(i)));
    }
    m_updating = false;
    ShowChosen();
    return true;
}

void CKategorieDlg::OnSelectionChanged()
{
    if (m_updating)
        return;
    m_updating = true;
    // The signal does not say which item changed, so the whole list is compared with m_selection.
    // With three chosen and a fourth clicked, only that item differs, SetSelected refuses it and
    // its mark is removed.
    for (int i = 0; i < m_all->count(); ++i) {
        const bool selected = m_all->item(i)->isSelected();
        if (selected != m_selection.IsSelected(i) && !m_selection.SetSelected(i, selected))
            m_all->item(i)->setSelected(false); // a fourth one is taken back at once
    }
    m_updating = false;
    ShowChosen();
}

void CKategorieDlg::ShowChosen()
{
    m_chosen->clear();
    for (const std::string& c : m_selection.Chosen())
        m_chosen->addItem(ToQ(c));
}

void CKategorieDlg::OnOK()
{
    m_value = m_selection.Value();
    CqlDialog::OnOK();
}
