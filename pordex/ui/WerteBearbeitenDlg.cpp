/*
 * Edits a text of several lines that m_text holds with "\r\n" line ends and the editor with "\n".
 * OnInitDialog converts one way and OnOK back, so Text() returns the constructor's text until OK
 * is pressed.
 */
#include "pordex/ui/WerteBearbeitenDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/TextInputGuard.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

CWerteBearbeitenDlg::CWerteBearbeitenDlg(const std::string& text, const TextInputRule& rule, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_text(text), m_edit(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Liste bearbeiten"));
    ControlIds::Set(m_edit, 8001);
    m_edit->setMinimumSize(360, 260);
    TextInputGuard::SetRule(m_edit, rule);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(MakeOkCancelRow());
}

bool CWerteBearbeitenDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    QString text = ToQ(m_text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_edit->setPlainText(text);
    return true;
}

void CWerteBearbeitenDlg::OnOK()
{
    QString text = m_edit->toPlainText();
    // toPlainText() separates lines with a bare "\n", so no "\r" is doubled: "a\nb" becomes
    // "a\r\nb".
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    m_text = FromQ(text);
    CqlDialog::OnOK();
}
