#include "pordex/ui/NebenRcZusDlg.h"

#include "common/NumberText.h"
#include "common/ui/ControlIds.h"
#include "common/ui/RefusalNotice.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TypedNumberField.h"
#include "pordex/ui/CatalogueTextRule.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

QString CNebenRcZusDlg::ShareLabelName(int row)
{
    return QStringLiteral("share%1").arg(row);
}

CNebenRcZusDlg::CNebenRcZusDlg(const std::string& item, QWidget* parent)
    : CNebenpruefungDlg(kTemplateId, "VA_RCZUS", item, parent)
{
    setWindowTitle(QStringLiteral("Stoffliche Zusammensetzung"));
    auto* layout = new QGridLayout(this);
    auto* nameHead = new QLabel(QStringLiteral("Material"), this);
    ControlIds::Set(nameHead, 3000);
    // A row's share may be a largest or a smallest one: the head names neither, each row its own.
    auto* valueHead = new QLabel(QStringLiteral("zulässiger Anteil in\n[M.-%]"), this);
    ControlIds::Set(valueHead, 3001);
    layout->addWidget(nameHead, 0, 0);
    layout->addWidget(valueHead, 0, 1, 1, 2);
    for (int i = 0; i < RcZusItem::Rows; ++i) {
        auto* name = new QLineEdit(this);
        auto* share = new QLabel(this);
        share->setObjectName(ShareLabelName(i));
        auto* value = new QLineEdit(this);
        ControlIds::Set(name, 1038 + i);
        ControlIds::Set(value, 1020 + i);
        TextInputGuard::SetRule(name, CatalogueTextRule::SecondaryTestText());
        name->installEventFilter(this);
        m_names[static_cast<std::size_t>(i)] = name;
        m_shareLabels[static_cast<std::size_t>(i)] = share;
        m_values[static_cast<std::size_t>(i)] = value;
        layout->addWidget(name, i + 1, 0);
        layout->addWidget(share, i + 1, 1);
        layout->addWidget(value, i + 1, 2);
        connect(name, &QLineEdit::textChanged, this, &CNebenRcZusDlg::ShowShareLabels);
        connect(name, &QLineEdit::editingFinished, this, [this, i] { RefuseListedTwice(i); });
        CTypedNumberField::Attach(value);
        connect(value, &QLineEdit::editingFinished, this, [value] {
            if (CTypedNumberField::Take(value) && !value->text().trimmed().isEmpty())
                value->setText(ToQ(RoundedNumberText(FromQ(value->text()), 1)));
        });
    }
    layout->setColumnStretch(0, 1);
    layout->addLayout(MakeOkCancelRow(), RcZusItem::Rows + 1, 0, 1, 3);
}

bool CNebenRcZusDlg::OnInitDialog()
{
    CNebenpruefungDlg::OnInitDialog();
    const RcZusItem r = RcZusItem::Parse(m_item);
    for (std::size_t i = 0; i < RcZusItem::Rows; ++i) {
        m_names[i]->setText(ToQ(r.names[i]));
        m_values[i]->setText(ToQ(r.values[i]));
        m_takenNames[i] = m_names[i]->text();
    }
    FitNames();
    ShowShareLabels();
    return true;
}

RcZusItem CNebenRcZusDlg::Edited() const
{
    RcZusItem r = RcZusItem::Parse(m_item); // knows each constituent's stored relation
    for (std::size_t i = 0; i < RcZusItem::Rows; ++i) {
        r.names[i] = FromQ(m_names[i]->text());
        r.values[i] = FromQ(m_values[i]->text());
        r.held[i] = FromQ(m_takenNames[i]);
    }
    return r;
}

void CNebenRcZusDlg::ShowShareLabels()
{
    const RcZusItem r = Edited();
    for (std::size_t i = 0; i < RcZusItem::Rows; ++i)
        m_shareLabels[i]->setText(ToQ(r.ShareLabel(static_cast<int>(i))));
}

bool CNebenRcZusDlg::RefuseListedTwice(int row)
{
    const auto k = static_cast<std::size_t>(row);
    const RcZusItem r = Edited();
    const int holder = r.RowHolding(row);
    if (holder < 0) {
        m_takenNames[k] = m_names[k]->text();
        return false;
    }
    // Refused: the row gets back the name it had, and the constituent keeps its one row. Told
    // by the notice: a box run inside the focus change to Cancel would use up its click.
    m_names[k]->setText(m_takenNames[k]);
    CRefusalNotice::Tell(r.ListedTwice(row, holder), this, m_names[k]);
    return true;
}

bool CNebenRcZusDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Return in a name is taken as leaving it; a refused name ends the key there, so that no
    // OK goes ahead with the name put back in its place.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto row = std::find(m_names.begin(), m_names.end(), watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && row != m_names.end()
            && RefuseListedTwice(static_cast<int>(row - m_names.begin())))
            return true;
    }
    return CNebenpruefungDlg::eventFilter(watched, event);
}

void CNebenRcZusDlg::FitNames()
{
    // The constituents' names are long ("Beton, Betonprodukte, Mörtel"): the fields show the
    // longest stored name whole, and room for one of that kind when there is none yet.
    const QFontMetrics metrics(m_names[0]->font());
    int text = metrics.averageCharWidth() * kNameChars;
    for (const QLineEdit* name : m_names)
        text = std::max(text, metrics.horizontalAdvance(name->text()));
    text = std::min(text, metrics.averageCharWidth() * kMostNameChars);
    // The frame and the field's inner margins, as the field's own size hint counts them.
    const int frame = m_names[0]->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    for (QLineEdit* name : m_names)
        name->setMinimumWidth(text + frame + metrics.averageCharWidth());
}

void CNebenRcZusDlg::OnOK()
{
    if (!CTypedNumberField::TakeAll(this))
        return;
    for (int row = 0; row < RcZusItem::Rows; ++row) {
        if (RefuseListedTwice(row)) {
            m_names[static_cast<std::size_t>(row)]->setFocus();
            return;
        }
    }
    m_item = Edited().Format();
    CNebenpruefungDlg::OnOK();
}
