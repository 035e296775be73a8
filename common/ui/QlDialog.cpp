#include "common/ui/QlDialog.h"

#include "common/ui/CommandStart.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/FocusChain.h"
#include "common/ui/TextHelpersUi.h"
#include "common/ui/ContextMenuKey.h"
#include "common/ui/MnemonicLetters.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TranslateUi.h"
#include "common/ui/TypedNumberField.h"
#include "common/ui/UiContext.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>

CqlDialog::CqlDialog(int templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId), m_colors(this) { }

CqlDialog::~CqlDialog()
{
    // The base destructor takes the focus from a child input, which then reports that it was
    // left; by then the derived dialog is gone, so its handlers must not run.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void CqlDialog::setVisible(bool visible)
{
    if (visible && !m_initialised) {
        m_initialised = true;
        OnInitDialog();
        // The controls are all made and filled now: Tab follows the layout from the first field.
        FocusChain::Order(this);
        FocusChain::FocusFirstField(this);
    }
    QDialog::setVisible(visible);
}

bool CqlDialog::OnInitDialog()
{
    TranslateDialog(this, m_templateId, m_subId);
    TextInputGuard::GuardAll(this);
    ContextMenuKey::Install();
    MnemonicLetters::Install();
    const UiContext& app = UiContext::Current();
    if (!m_alwaysEditable) {
        if (!app.TestPartEditable())
            EnableItem(IDOK, false);
        if (!app.EditGranted())
            ApplyViewOnlyMode(this);
    }
    if (m_iconId != 0) {
        const QIcon icon = app.GetCommandIcon(m_iconId);
        if (!icon.isNull())
            setWindowIcon(icon);
    }
    return true;
}

int CqlDialog::DoModal()
{
    // No dialog opens over a field holding a slip, however the command was reached: its refusal
    // is told instead, and the command ends as cancelled.
    if (QWidget* owner = parentWidget(); owner && !CTypedNumberField::TakeBeforeADialog(owner->window()))
        return IDCANCEL;
    const int result = exec();
    if (result == QDialog::Accepted)
        return IDOK;
    if (result == QDialog::Rejected)
        return IDCANCEL;
    return result;
}

void CqlDialog::EndDialog(int result)
{
    if (result == IDOK)
        done(QDialog::Accepted);
    else if (result == IDCANCEL)
        done(QDialog::Rejected);
    else
        done(result);
}

void CqlDialog::OnOK()
{
    EndDialog(IDOK);
}

void CqlDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CqlDialog::reject()
{
    OnCancel();
}

QWidget* CqlDialog::GetDlgItem(int id) const
{
    return ::GetDlgItem(this, id);
}

void CqlDialog::EnableItem(int id, bool enable)
{
    EnableDlgItem(this, id, enable);
}

void CqlDialog::ShowItem(int id, bool show)
{
    ShowDlgItem(this, id, show);
}

void CqlDialog::SetItemDisabled(int id, bool disabled)
{
    SetDlgItemDisabled(this, id, disabled);
}

void CqlDialog::SetFixedFont(int id)
{
    SetDlgItemFixedFont(this, id);
}

void CqlDialog::SetControlColor(int id, COLORREF colour)
{
    m_colors.SetControlColor(id, colour);
}

void CqlDialog::ClearControlColor(int id)
{
    m_colors.ClearControlColor(id);
}

void CqlDialog::EnableControlColor(int id, COLORREF colour, bool enable)
{
    if (enable)
        SetControlColor(id, colour);
    else
        ClearControlColor(id);
}

void CqlDialog::ColorWhenChecked(int id, COLORREF colour)
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    EnableControlColor(id, colour, button && button->isChecked());
}

void CqlDialog::SetOrClearControlColor(int id, COLORREF colour)
{
    EnableControlColor(id, colour, colour != kNoColor);
}

bool CqlDialog::CopyToClipboard(const std::string& text)
{
    return CopyTextToClipboard(this, text);
}

std::string CqlDialog::PasteFromClipboard()
{
    return PasteTextFromClipboard(this);
}

QPushButton* CqlDialog::MakeButton(int id, const QString& text)
{
    auto* button = new QPushButton(text, this);
    ControlIds::Set(button, id);
    if (id == IDOK) {
        button->setDefault(true);
        // However OK was reached (a click, Return, the keypad's Enter), a refusal still waiting
        // or a date refused now keeps the dialog open, whatever OK does.
        connect(button, &QPushButton::clicked, this, [this] {
            if (CCommandStart::Take(this))
                OnOK();
        });
    } else if (id == IDCANCEL) {
        connect(button, &QPushButton::clicked, this, [this] { OnCancel(); });
    }
    return button;
}

QBoxLayout* CqlDialog::MakeOkCancelRow(const QString& okText, const QString& cancelText)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(MakeButton(IDOK, okText));
    row->addWidget(MakeButton(IDCANCEL, cancelText.isEmpty() ? QStringLiteral("Abbrechen") : cancelText));
    return row;
}
