/*
 * Asks for the passing at one sieve, which stands in a read-only field. The typed text is held in
 * the edit field alone, so a caller reads Passing() while the dialog object still exists, and
 * after checking that it was closed with OK.
 */
#include "pordex/ui/WTSEinSiebDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/TypedNumberField.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CWTSEinSiebDlg::CWTSEinSiebDlg(const QString& sieve, const QString& passing, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_passing(new QLineEdit(passing, this))
{
    setWindowTitle(QStringLiteral("Werkstypische Sieblinie"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* sieveEdit = new QLineEdit(sieve, this);
    ControlIds::Set(sieveEdit, 1012);
    sieveEdit->setReadOnly(true);
    ControlIds::Set(m_passing, 1013);
    auto* sieveLabel = new QLabel(QStringLiteral("Sieb [mm]"), this);
    ControlIds::Set(sieveLabel, 3000);
    auto* passingLabel = new QLabel(QStringLiteral("Durchgang [%]"), this);
    ControlIds::Set(passingLabel, 3001);
    form->addRow(sieveLabel, sieveEdit);
    form->addRow(passingLabel, m_passing);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancelRow());
    CTypedNumberField::Attach(m_passing);
    // Take also runs when the field loses focus or Enter is pressed. Its result is ignored here
    // because OnOK calls it again and decides whether the dialog may close.
    connect(m_passing, &QLineEdit::editingFinished, this, [this] { CTypedNumberField::Take(m_passing); });
}

void CWTSEinSiebDlg::OnOK()
{
    // A passing that is no number keeps the dialog open with the row's passing.
    if (!CTypedNumberField::Take(m_passing))
        return;
    CqlDialog::OnOK();
}

QString CWTSEinSiebDlg::Passing() const
{
    return m_passing->text();
}
