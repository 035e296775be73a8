/*
 * Shows a given text read-only in a fixed font and copies it to the clipboard on request. The
 * string kept in m_text serves both the display and the copy, so what lands in the clipboard does
 * not depend on the edit control.
 */
#include "pordex/ui/DatenblattDlg.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDatenblattDlg::CDatenblattDlg(const std::string& text, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_text(text), m_edit(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Datenblatt"));
    ControlIds::Set(m_edit, 8001);
    m_edit->setReadOnly(true);
    m_edit->setMinimumSize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    auto* row = new QHBoxLayout;
    QPushButton* copy = MakeButton(1091, QStringLiteral("in die Zwischenablage &kopieren"));
    connect(copy, &QPushButton::clicked, this, &CDatenblattDlg::OnCopy);
    row->addWidget(copy);
    row->addStretch();
    row->addWidget(MakeButton(IDOK, QStringLiteral("OK")));
    layout->addLayout(row);
}

bool CDatenblattDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    SetFixedFont(8001);
    // Filled in only after the base class has set up the dialog, so that setup meets an empty edit
    // and not the data sheet.
    m_edit->setPlainText(ToQ(m_text));
    return true;
}

void CDatenblattDlg::OnCopy()
{
    CopyToClipboard(m_text);
    ShowMessage(TranslatedText(7001, "Der Text befindet sich jetzt in der Windows-Zwischenablage!"),
                TranslatedText(7002, "Datenblatt"), MsgOk | MsgIconInformation);
}
