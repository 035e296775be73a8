/*
 * Lets the user choose a sieve from a space-separated list of sizes, choose none, or type another
 * one. The list holds an empty row, then the sizes, then the row for another sieve. The text of
 * the current row decides in UpdateOther whether the edit field is open and in OnOK where the
 * result is read from.
 */
#include "pordex/ui/SiebDlg.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/ui/ControlIds.h"
#include "common/ui/TypedNumberField.h"
#include "pordex/SieveRequirementForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
QString OtherText()
{
    return ToQ(TranslatedText(7070, "anderes Sieb"));
}
} // namespace

CSiebDlg::CSiebDlg(const std::string& tower, const std::string& current, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_tower(tower), m_sieve(current), m_list(new QListWidget(this)),
      m_other(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Sieb auswählen"));
    ControlIds::Set(m_list, 1586);
    ControlIds::Set(m_other, 1083);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Sieb aus Siebturm"), this);
    ControlIds::Set(label, 3000);
    layout->addWidget(label);
    layout->addWidget(m_list);
    auto* otherLabel = new QLabel(QStringLiteral("anderes Sieb"), this);
    ControlIds::Set(otherLabel, 1084);
    layout->addWidget(otherLabel);
    layout->addWidget(m_other);
    layout->addLayout(MakeOkCancelRow());
    connect(m_list, &QListWidget::currentRowChanged, this, &CSiebDlg::UpdateOther);
    CTypedNumberField::Attach(m_other);
    // Tidies the size when the field is left; OnOK cleans it again, so the result does not depend
    // on this having run.
    connect(m_other, &QLineEdit::editingFinished, this, [this] {
        if (CTypedNumberField::Take(m_other))
            m_other->setText(ToQ(SieveRequirementForm::CleanSieve(FromQ(m_other->text()))));
    });
}

bool CSiebDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_list->addItem(QString());
    // The first empty field ends the sizes. A tower "8 16" gives the rows "", "8", "16" and the
    // other-sieve row, so count is 4.
    for (int i = 0;; ++i) {
        const std::string size = CStringTool::GetField(m_tower, ' ', i);
        if (size.empty())
            break;
        m_list->addItem(ToQ(size));
    }
    m_list->addItem(OtherText());
    int select = 0;
    if (!m_sieve.empty()) {
        // Starts from the last row and searches only the sizes between it and the empty row. With
        // tower "8 16" and the sieve "11.2" no size matches, so row 3 stays selected and "11.2"
        // goes into the edit field.
        select = m_list->count() - 1;
        for (int i = 1; i < m_list->count() - 1; ++i) {
            if (FromQ(m_list->item(i)->text()).compare(0, m_sieve.size(), m_sieve) == 0) {
                select = i;
                break;
            }
        }
        if (select == m_list->count() - 1)
            m_other->setText(ToQ(m_sieve));
    }
    m_list->setCurrentRow(select);
    // setCurrentRow signals only a change of row, so the field's state is set here in any case.
    UpdateOther();
    return true;
}

void CSiebDlg::UpdateOther()
{
    const bool other = m_list->currentItem() && m_list->currentItem()->text().contains(OtherText());
    m_other->setEnabled(other);
    EnableItem(1084, other);
}

void CSiebDlg::OnOK()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const bool other = item->text().contains(OtherText());
    // A typed size that is refused keeps the dialog open and m_sieve unchanged.
    if (other && !CTypedNumberField::Take(m_other))
        return;
    if (other)
        m_sieve = SieveRequirementForm::CleanSieve(FromQ(m_other->text()));
    else
        m_sieve = FromQ(item->text());
    CqlDialog::OnOK();
}
