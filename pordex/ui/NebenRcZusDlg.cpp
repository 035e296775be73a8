#include "pordex/ui/NebenRcZusDlg.h"

#include "common/NumberText.h"
#include "common/ui/ControlIds.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TypedNumberField.h"
#include "pordex/ui/CatalogueTextRule.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNebenRcZusDlg::CNebenRcZusDlg(const std::string& item, QWidget* parent)
    : CNebenpruefungDlg(kTemplateId, "VA_RCZUS", item, parent)
{
    setWindowTitle(QStringLiteral("Stoffliche Zusammensetzung"));
    auto* layout = new QGridLayout(this);
    auto* nameHead = new QLabel(QStringLiteral("Material"), this);
    ControlIds::Set(nameHead, 3000);
    auto* valueHead = new QLabel(QStringLiteral("max. zulässiger Anteil in\n[M.-%]"), this);
    ControlIds::Set(valueHead, 3001);
    layout->addWidget(nameHead, 0, 0);
    layout->addWidget(valueHead, 0, 1);
    for (int i = 0; i < RcZusItem::Rows; ++i) {
        auto* name = new QLineEdit(this);
        auto* value = new QLineEdit(this);
        ControlIds::Set(name, 1038 + i);
        ControlIds::Set(value, 1020 + i);
        TextInputGuard::SetRule(name, CatalogueTextRule::SecondaryTestText());
        m_names[static_cast<std::size_t>(i)] = name;
        m_values[static_cast<std::size_t>(i)] = value;
        layout->addWidget(name, i + 1, 0);
        layout->addWidget(value, i + 1, 1);
        CTypedNumberField::Attach(value);
        connect(value, &QLineEdit::editingFinished, this, [value] {
            if (CTypedNumberField::Take(value) && !value->text().trimmed().isEmpty())
                value->setText(ToQ(RoundedNumberText(FromQ(value->text()), 1)));
        });
    }
    layout->addLayout(MakeOkCancelRow(), RcZusItem::Rows + 1, 0, 1, 2);
}

bool CNebenRcZusDlg::OnInitDialog()
{
    CNebenpruefungDlg::OnInitDialog();
    const RcZusItem r = RcZusItem::Parse(m_item);
    for (std::size_t i = 0; i < RcZusItem::Rows; ++i) {
        m_names[i]->setText(ToQ(r.names[i]));
        m_values[i]->setText(ToQ(r.values[i]));
    }
    return true;
}

void CNebenRcZusDlg::OnOK()
{
    if (!CTypedNumberField::TakeAll(this))
        return;
    RcZusItem r;
    for (std::size_t i = 0; i < RcZusItem::Rows; ++i) {
        r.names[i] = FromQ(m_names[i]->text());
        r.values[i] = FromQ(m_values[i]->text());
    }
    m_item = r.Format();
    CNebenpruefungDlg::OnOK();
}
