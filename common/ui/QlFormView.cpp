/*
 * Runs a form's start-up from whichever comes first, the owner's explicit call or the first show
 * event, and leaves the step itself virtual so that a derived view can extend it.
 */
#include "common/ui/QlFormView.h"

#include "common/ui/DialogTools.h"
#include "common/ui/ContextMenuKey.h"
#include "common/ui/MnemonicLetters.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TranslateUi.h"
#include "common/ui/UiContext.h"

CqlFormView::CqlFormView(int formId, QWidget* parent) : QWidget(parent), m_formId(formId) { }

CqlFormView::~CqlFormView() = default;

void CqlFormView::InitialUpdate()
{
    if (m_initialised)
        return;
    // Set before the virtual call, so a show event raised during it does not start it again.
    m_initialised = true;
    OnInitialUpdate();
}

void CqlFormView::OnInitialUpdate()
{
    TranslateDialog(this, m_formId, 0);
    TextInputGuard::GuardAll(this);
    ContextMenuKey::Install();
    MnemonicLetters::Install();
    DoDataExchange(true);
    if (!UiContext::Current().EditGranted())
        ApplyViewOnlyMode(this);
}

void CqlFormView::DoDataExchange(bool) { }

void CqlFormView::showEvent(QShowEvent* event)
{
    InitialUpdate();
    QWidget::showEvent(event);
}
