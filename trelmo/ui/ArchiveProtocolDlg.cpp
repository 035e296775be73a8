/*
 * Builds a dialog that shows a finished text with a note and a single OK button. The constructor
 * keeps the text in m_protocol and sets up the controls; OnInitDialog puts it into the edit when
 * the dialog starts. Derived classes supply the ids, caption and note.
 */
#include "trelmo/ui/ArchiveProtocolDlg.h"

#include "common/ui/ControlIds.h"

#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CArchiveProtocolDlg::CArchiveProtocolDlg(int templateId, const QString& caption, const std::string& text, int noteId,
                                         const QString& note, QWidget* parent)
    : CqlDialog(templateId, parent), m_protocol(text), m_text(new QPlainTextEdit(this)), m_note(new QLabel(note, this))
{
    setWindowTitle(caption);
    SetAlwaysEditable(true);
    ControlIds::Set(m_text, kTextId);
    ControlIds::Set(m_note, noteId);
    m_text->setReadOnly(true);
    // A long protocol line scrolls sideways instead of breaking, so that columns set with spaces
    // stay aligned in the fixed font.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setMinimumSize(520, 240);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(MakeButton(1, QStringLiteral("OK")));
    layout->addLayout(buttons);
}

bool CArchiveProtocolDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    // The edit is addressed by its id, which the constructor has to have set.
    SetFixedFont(kTextId);
    // After the dialog's texts were translated: the protocol is data, not a text to translate.
    QString shown = ToQ(m_protocol);
    shown.remove(QLatin1Char('\r'));
    m_text->setPlainText(shown);
    return true;
}
