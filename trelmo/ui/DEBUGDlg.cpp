/*
 * Shows a record's raw text in an editor beside two read-only columns of line numbers. The caller
 * sets Text before the dialog opens; OnInitDialog loads it, and only OnOK writes the edited text
 * back, so cancelling leaves Text as it was.
 */
#include "trelmo/ui/DEBUGDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/Translate.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

CDEBUGDlg::CDEBUGDlg(QWidget* parent) : CqlDialog(kTemplateId, parent), m_text(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Felder des Datensatzes"));
    ControlIds::Set(m_text, kTextId);
    // Each field must stay on one line; a wrapped one would push the later fields away from their
    // numbers.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString numbers;
    for (int i = 0; i <= 30; ++i)
        numbers += QString::number(i) + QLatin1Char('\n');
    auto* row = new QHBoxLayout;
    for (int id : {1008, 1009}) {
        auto* column = new QPlainTextEdit(numbers, this);
        column->setReadOnly(true);
        column->setFixedWidth(36);
        column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->setLineWrapMode(QPlainTextEdit::NoWrap);
        ControlIds::Set(column, id);
        // The numbers scroll with the fields they count.
        connect(m_text->verticalScrollBar(), &QScrollBar::valueChanged, column->verticalScrollBar(),
                &QScrollBar::setValue);
        row->addWidget(column);
    }
    row->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    // "Speichern" labels the button that ends in OnOK and "Ok" the one that cancels, so "Ok" drops
    // the edits.
    layout->addLayout(MakeOkCancelRow(ToQ(TranslatedText(7128, "Speichern")), QStringLiteral("Ok")));
    resize(900, 600);
}

CDEBUGDlg::~CDEBUGDlg() = default;

bool CDEBUGDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    SetFixedFont(kTextId);
    m_text->setPlainText(ToQ(Text));
    return true;
}

void CDEBUGDlg::OnOK()
{
    // Read back before the base class ends the dialog, so the caller finds the new text as soon as
    // it returns.
    Text = FromQ(m_text->toPlainText());
    CqlDialog::OnOK();
}
