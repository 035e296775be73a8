/*
 * Holds back a page's set-up until its first show event and forwards control access by id to the
 * shared dialog helpers. Edits are reported through a signal, and the default activation and apply
 * hooks agree to everything, so a derived page overrides only what it needs.
 */
#include "common/ui/QlPropertyPage.h"

#include "common/ui/DialogTools.h"
#include "common/ui/FocusChain.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TranslateUi.h"
#include "common/ui/UiContext.h"

CqlPropertyPage::CqlPropertyPage(int templateId, QWidget* parent) : QWidget(parent), m_templateId(templateId) { }

CqlPropertyPage::~CqlPropertyPage() = default;

void CqlPropertyPage::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
        // Comes after the derived page's own OnInitDialog, so controls it creates there are in
        // place.
        FocusChain::Order(this);
    }
    QWidget::showEvent(event);
}

bool CqlPropertyPage::OnInitDialog()
{
    TranslateDialog(this, m_templateId, m_subId);
    TextInputGuard::GuardAll(this);
    ApplyViewOnlyMode(this);
    return true;
}

void CqlPropertyPage::SetModified(bool modified)
{
    const UiContext& app = UiContext::Current();
    // The flag stays unchanged too when editing is barred, so a call with false clears nothing
    // then.
    if (!app.TestPartEditable() || !app.EditGranted())
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

QWidget* CqlPropertyPage::GetDlgItem(int id) const
{
    return ::GetDlgItem(this, id);
}

void CqlPropertyPage::EnableItem(int id, bool enable)
{
    EnableDlgItem(this, id, enable);
}

void CqlPropertyPage::ShowItem(int id, bool show)
{
    ShowDlgItem(this, id, show);
}

void CqlPropertyPage::SetItemReadOnly(int id, bool readOnly)
{
    SetDlgItemReadOnly(this, id, readOnly);
}

void CqlPropertyPage::SetFixedFont(int id)
{
    SetDlgItemFixedFont(this, id);
}

bool CqlPropertyPage::OnSetActive()
{
    return true;
}

bool CqlPropertyPage::OnKillActive()
{
    return true;
}

bool CqlPropertyPage::OnApply()
{
    OnOK();
    return true;
}

void CqlPropertyPage::OnOK() { }

void CqlPropertyPage::OnCancel() { }
