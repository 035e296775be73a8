/*
 * Asks for the test number of a copied record and closes with OK only when the model accepts it.
 * The model is built from the source record and the main program state; it supplies the prefix
 * shown before the edit and judges the number in OnOK.
 */
#include "trelmo/ui/DublizierenDlg.h"

#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/RestrictEdit.h"
#include "trelmo/shell/DublizierenModel.h"
#include "trelmo/shell/MainProgramState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CDublizierenDlg::CDublizierenDlg(const CVersuch& source, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_model(std::make_unique<DublizierenModel>(source, MainState())),
      m_edit(new CRestrictEdit(this))
{
    setWindowTitle(QStringLiteral("Duplizieren"));
    auto* text = new QLabel(QStringLiteral("Geben Sie bitte\neine neue Prüfnummer ein:"), this);
    ControlIds::Set(text, 3000);
    auto* prefix = new QLabel(this);
    ControlIds::Set(prefix, kPrefixId);
    ControlIds::Set(m_edit, kNumberId);
    m_edit->setMinimumWidth(160);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(prefix);
    row->addWidget(m_edit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(row);
    layout->addLayout(MakeOkCancelRow());
}

CDublizierenDlg::~CDublizierenDlg() = default;

bool CDublizierenDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    SetDlgItemText(this, kPrefixId, m_model->Prefix());
    m_edit->setFocus();
    return true;
}

void CDublizierenDlg::OnOK()
{
    m_number = FromQ(m_edit->text());
    // TextId 0 means accepted. Otherwise the refusal's text is shown and the early return keeps
    // the dialog open for another try; m_number then still holds the refused entry, so it counts
    // only after OK.
    const DublizierenModel::Refusal refusal = m_model->CheckNumber(m_number);
    if (refusal.TextId != 0) {
        ShowMessage(refusal.Text, refusal.Caption, MsgOk | MsgIconError);
        return;
    }
    CqlDialog::OnOK();
}
