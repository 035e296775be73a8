/*
 * Runs a modal sheet of tabbed pages with shared OK, Cancel and Apply buttons. Leaving a tab or
 * applying first takes the typed number fields, then asks the page through OnKillActive, and a
 * false answer keeps the sheet where it is. Pages never shown are passed over when applying or
 * cancelling, since they were never initialised. OK is Apply followed by closing, and the pages'
 * modified signals decide whether Apply is enabled.
 */
#include "common/ui/QlPropertySheet.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include "common/ui/CommandStart.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/FocusChain.h"
#include "common/ui/PageChange.h"
#include "common/ui/QlPropertyPage.h"
#include "common/ui/QlGridCtrl.h"
#include "common/ui/TypedNumberField.h"
#include "common/ui/UiContext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CqlPropertySheet::CqlPropertySheet(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    m_tabs = new QTabWidget(this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(ToQ(TranslatedText(kTextCancelButton, "Abbrechen")), this);
    m_apply = new QPushButton(ToQ(TranslatedText(kTextApplyButton, "Ü&bernehmen")), this);
    ControlIds::Set(ok, IDOK);
    ControlIds::Set(cancel, IDCANCEL);
    ControlIds::Set(m_apply, ID_APPLY_NOW);
    ok->setDefault(true);
    m_apply->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_apply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { ApplyPages(); });
    // A page is left as a command starts: not while a refusal waits, of its fields or another.
    CPageChange::Install(
        m_tabs,
        [this](int index) {
            CqlPropertyPage* old = GetPage(index);
            // Fields come first, so OnKillActive does not run while one of them is refused. An
            // index without a page lets the change pass.
            return !old || (CTypedNumberField::TakeAll(old) && (!old->IsInitialised() || old->OnKillActive()));
        },
        [this](int index) { OnPageShown(index); });
}

CqlPropertySheet::~CqlPropertySheet() = default;

void CqlPropertySheet::AddPage(CqlPropertyPage* page, const QString& tabText)
{
    if (!page)
        return;
    // Pages and tabs are filled in the same order, so a tab's index finds its page. Stored before
    // addTab, in case adding the tab already reports a page change.
    m_pages.push_back(page);
    connect(page, &CqlPropertyPage::modifiedChanged, this, [this] { UpdateApplyButton(); });
    m_tabs->addTab(page, tabText);
    if (m_activeIndex < 0)
        m_activeIndex = m_tabs->currentIndex();
}

CqlPropertyPage* CqlPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

CqlPropertyPage* CqlPropertySheet::GetActivePage() const
{
    return GetPage(m_activeIndex);
}

int CqlPropertySheet::GetActiveIndex() const
{
    return m_activeIndex;
}

bool CqlPropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    m_tabs->setCurrentIndex(index);
    // The page being left can refuse, so success is read from the index that OnPageShown sets.
    return m_activeIndex == index;
}

void CqlPropertySheet::OnPageShown(int index)
{
    m_activeIndex = index;
    CqlPropertyPage* page = GetPage(index);
    // Until the sheet has opened, a change only records the index; setVisible then activates the
    // one page chosen.
    if (page && m_firstPageActivated)
        page->OnSetActive();
}

void CqlPropertySheet::setVisible(bool visible)
{
    if (visible && !m_initialised) {
        m_initialised = true;
        OnInitDialog();
        FocusChain::Order(this);
    }
    // The active page gets its show event in here, so its OnInitDialog has run before OnSetActive
    // below.
    QDialog::setVisible(visible);
    if (visible && !m_firstPageActivated) {
        m_firstPageActivated = true;
        if (CqlPropertyPage* page = GetActivePage()) {
            page->OnSetActive();
            // The user starts on the page's first field, not on its tab.
            FocusChain::FocusFirstField(page);
        }
    }
}

bool CqlPropertySheet::OnInitDialog()
{
    const UiContext& app = UiContext::Current();
    if (!app.TestPartEditable())
        EnableDlgItem(this, IDOK, false);
    ApplyViewOnlyMode(this);
    return true;
}

bool CqlPropertySheet::ApplyPages()
{
    // A refused number keeps the sheet as it is: nothing is applied with the field's previous
    // value put back (a refusal waiting for the click on OK is told here). A cell still being
    // edited (OK by its key) is taken first.
    for (CQlGridCtrl* grid : findChildren<CQlGridCtrl*>())
        grid->EndEdit();
    if (!CCommandStart::Take(this, [this] { return CTypedNumberField::TakeAll(this); }))
        return false;
    // Pages left earlier were asked on leaving; the active one has not been, so it is asked now.
    CqlPropertyPage* active = GetActivePage();
    if (active && active->IsInitialised() && !active->OnKillActive())
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CqlPropertyPage* page = m_pages[static_cast<size_t>(i)];
        if (!page->IsInitialised())
            continue;
        // Pages apply in tab order. If the second of three refuses, the first has already applied,
        // the third is not called, and no modified mark is cleared here.
        if (!page->OnApply()) {
            SetActivePage(i);
            return false;
        }
    }
    // Written directly, since SetModified would do nothing without the edit permission and would
    // signal once per page.
    for (CqlPropertyPage* page : m_pages)
        page->m_modified = false;
    UpdateApplyButton();
    return true;
}

void CqlPropertySheet::UpdateApplyButton()
{
    bool any = false;
    for (CqlPropertyPage* page : m_pages)
        any = any || page->IsModified();
    m_apply->setEnabled(any);
}

void CqlPropertySheet::OnOK()
{
    if (ApplyPages())
        EndDialog(IDOK);
}

void CqlPropertySheet::OnCancel()
{
    for (CqlPropertyPage* page : m_pages)
        if (page->IsInitialised())
            page->OnCancel();
    EndDialog(IDCANCEL);
}

void CqlPropertySheet::reject()
{
    // EndDialog closes through done, not reject, so this does not call itself again.
    OnCancel();
}

int CqlPropertySheet::DoModal()
{
    // No dialog opens over a field holding a slip, however the command was reached: its refusal
    // is told instead, and the command ends as cancelled.
    if (QWidget* owner = parentWidget(); owner && !CTypedNumberField::TakeBeforeADialog(owner->window()))
        return IDCANCEL;
    const int result = exec();
    // Only IDOK survives as such: EndDialog turns any other code into Rejected, which comes back
    // as IDCANCEL.
    return result == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CqlPropertySheet::EndDialog(int result)
{
    done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
}
