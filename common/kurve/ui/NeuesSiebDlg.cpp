/*
 * Asks for one sieve size and hands it back as normalised text. OnOK checks the field first and
 * stores the size in m_size when the entry passes, where Size() finds it after the dialog has
 * closed.
 */
#include "common/kurve/ui/NeuesSiebDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TypedNumberField.h"
#include "common/kurve/SieveList.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CNeuesSiebDlg::CNeuesSiebDlg(QWidget* parent) : CqlDialog(kTemplateId, parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Neues Sieb"));
    ControlIds::Set(m_edit, kSizeId);
    CTypedNumberField::Attach(m_edit);
    auto* hint = new QLabel(QStringLiteral("z.B.:   11.2"), this);
    ControlIds::Set(hint, ControlIds::Static);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(hint);
    layout->addLayout(MakeOkCancelRow());
}

CNeuesSiebDlg::~CNeuesSiebDlg() = default;

void CNeuesSiebDlg::OnOK()
{
    // A size that is no number keeps the dialog open.
    if (!CTypedNumberField::Take(m_edit))
        return;
    // After Cancel or a refused entry m_size keeps its former value, which is empty at first.
    m_size = NormaliseSieveSize(FromQ(m_edit->text()));
    CqlDialog::OnOK();
}
