/*
 * Edits a sand equivalent item: a relation, two percentages and a date. OnInitDialog parses m_item
 * into the widgets, which hold the state while the dialog is open. OnOK builds a new SandeqItem
 * from them and formats it into m_item before the base class's OnOK runs.
 */
#include "pordex/ui/NebenSandeqDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/TypedNumberField.h"
#include "pordex/SandeqItem.h"
#include "common/ui/DateEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CNebenSandeqDlg::CNebenSandeqDlg(const std::string& key, const std::string& item, QWidget* parent)
    : CNebenpruefungDlg(kTemplateId, key, item, parent), m_relation(new QComboBox(this)), m_mean(new QLineEdit(this)),
      m_last(new QLineEdit(this)), m_date(new CDateEdit(this))
{
    setWindowTitle(QStringLiteral("Sandäquivalent"));
    ControlIds::Set(m_relation, 1025);
    ControlIds::Set(m_mean, 1012);
    ControlIds::Set(m_last, 1013);
    ControlIds::Set(m_date, 314);
    // The empty first entry lets the user choose no relation, and it is where OnInitDialog lands
    // when a stored relation is not found.
    m_relation->addItem(QString());
    for (const char* r : {"<", "<=", ">", ">="})
        m_relation->addItem(QString::fromLatin1(r));
    m_date->setCalendarPopup(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto addRow = [this, form](int id, const char* text, QWidget* field) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        ControlIds::Set(label, id);
        form->addRow(label, field);
    };
    addRow(3000, "Anforderung:", m_relation);
    addRow(3001, "Mittelwert: [%]", m_mean);
    addRow(3002, "Letzte Eignungsprüfung: [%]", m_last);
    addRow(3003, "vom:", m_date);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancelRow());
    for (QLineEdit* edit : {m_mean, m_last}) {
        CTypedNumberField::Attach(edit);
        // Unlike the requirement fields of the sibling dialogs, these are only taken, not rounded
        // or rewritten here.
        connect(edit, &QLineEdit::editingFinished, this, [edit] { CTypedNumberField::Take(edit); });
    }
}

bool CNebenSandeqDlg::OnInitDialog()
{
    CNebenpruefungDlg::OnInitDialog();
    const QDate today = QDate::currentDate();
    const SandeqItem s = SandeqItem::Parse(m_item, {today.year(), today.month(), today.day()});
    // findText gives -1 for a text that is not in the list, for example "="; max turns that into
    // 0, the empty entry.
    m_relation->setCurrentIndex(std::max(0, m_relation->findText(ToQ(s.relation))));
    m_mean->setText(ToQ(s.mean));
    m_last->setText(ToQ(s.last));
    m_date->setDate(QDate(s.date.year, s.date.month, s.date.day));
    return true;
}

void CNebenSandeqDlg::OnOK()
{
    // If a number is not accepted, the dialog stays open and m_item is unchanged.
    if (!CTypedNumberField::TakeAll(this))
        return;
    SandeqItem s;
    s.relation = FromQ(m_relation->currentText());
    s.mean = FromQ(m_mean->text());
    s.last = FromQ(m_last->text());
    const QDate d = m_date->date();
    s.date = {d.year(), d.month(), d.day()};
    // Format also receives the previous item text, so m_item must not be overwritten before this
    // call.
    m_item = s.Format(m_key, m_item);
    CNebenpruefungDlg::OnOK();
}
