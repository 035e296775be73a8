#include "trelmo/ui/KundeNeuAendernDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TextInputGuard.h"
#include "trelmo/records/CustomerFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CKundeNeuAendernDlg::CKundeNeuAendernDlg(QWidget* parent) : CqlDialog(kTemplateId, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Kundenbezeichnung (Name, ggf. Ort):"), this);
    ControlIds::Set(label, 3000);
    m_edit = new QLineEdit(this);
    m_edit->setMinimumWidth(320);
    ControlIds::Set(m_edit, kNameEditId);
    TextInputGuard::SetRule(m_edit, TextInputRule::FromWriter(CCustomerFile::CleanName));
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addLayout(MakeOkCancelRow());
}

bool CKundeNeuAendernDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    setWindowTitle(ToQ(m_caption));
    m_edit->setText(ToQ(m_name));
    return true;
}

void CKundeNeuAendernDlg::OnOK()
{
    m_name = FromQ(m_edit->text());
    CqlDialog::OnOK();
}
