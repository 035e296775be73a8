#include "pordex/ui/WTSEinSiebDlg.h"

#include "common/ui/ControlIds.h"

#include <QFormLayout>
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
    form->addRow(QStringLiteral("Sieb [mm]"), sieveEdit);
    form->addRow(QStringLiteral("Durchgang [%]"), m_passing);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancelRow());
}

QString CWTSEinSiebDlg::Passing() const
{
    return m_passing->text();
}
