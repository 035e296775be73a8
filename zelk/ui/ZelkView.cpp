/*
 * Builds the tab pages and the chart over one shared session and runs redrawing, saving, closing
 * and printing. A change signal from a share page, the requirement page or the tower leads to
 * Redraw(), which recomputes first and then updates the displays. Every command first calls
 * TakeTyped(), so that text still in an edit reaches the mix, and stops if a price was refused.
 * Only then does it look at the session's state or write the file.
 */
#include "zelk/ui/ZelkView.h"

#include "common/QaloApp.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/Translate.h"
#include "common/platform/FileOps.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/CommandStart.h"
#include "common/ui/PageChange.h"
#include "zelk/ZelkTextIds.h"
#include "zelk/ui/KennwertePage.h"
#include "zelk/ui/MixChart.h"
#include "zelk/ui/MixPrinter.h"
#include "zelk/ui/NeuesGezelkDlg.h"
#include "zelk/ui/SchieberPage.h"
#include "zelk/ui/SollPage.h"
#include "zelk/ui/SonstigesPage.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

CZelkView::CZelkView(CZelkSession& session, std::filesystem::path dataFolder, std::filesystem::path programFolder,
                     bool filterActive, QWidget* parent)
    : QWidget(parent), m_session(session), m_dataFolder(std::move(dataFolder))
{
    std::vector<std::string> catalog;
    std::string error;
    LoadMaterialDefinitions(m_dataFolder, catalog, error, false);
    const std::set<std::string> filter =
        filterActive ? CRequirementList::LoadFilter(m_dataFolder / "material_filter.dat") : std::set<std::string>();
    // Filled before CSollPage is built, which reads the entries once in its constructor. No active
    // filter is passed as null, which differs from an active filter with an empty set.
    m_requirements.Fill(catalog, CRequirementList::LoadShipped(programFolder), filterActive ? &filter : nullptr);

    // The flag is read at each call, not when the function is set. The designation is overwritten
    // whatever the result, so callers must check the result before using it.
    AskDesignation = [this](QString& designation) {
        CNeuesGezelkDlg dialog(designation, m_askingOnClose, this);
        const int result = dialog.exec();
        designation = dialog.Designation();
        return result;
    };

    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    // The number is the page's first slot: 0 covers slots 0 to 9, 10 covers slots 10 to 19.
    m_shares[0] = new CSchieberPage(session, 0);
    m_shares[1] = new CSchieberPage(session, 10);
    m_settings = new CSonstigesPage(session, m_dataFolder);
    m_values = new CKennwertePage(session);
    m_soll = new CSollPage(session, m_requirements, programFolder, filterActive);
    m_tabs->addTab(m_shares[0], "      1-10      ");
    m_tabs->addTab(m_shares[1], "      11-20      ");
    m_tabs->addTab(m_soll, QString::fromStdString(TranslatedText(7121, "Sollangaben      ")));
    m_tabs->addTab(m_settings, QString::fromStdString(TranslatedText(7122, "weitere Einstellungen   ")));
    m_tabs->addTab(m_values, QString::fromStdString(TranslatedText(7123, "Kennwerte und Anforderungsauswertung   ")));
    m_tabs->setMinimumWidth(800);
    layout->addWidget(m_tabs);
    m_sum = new QLabel;
    layout->addWidget(m_sum);
    m_chart = new CMixChart(session);
    layout->addWidget(m_chart, 1);

    for (CSchieberPage* page : m_shares)
        connect(page, &CSchieberPage::Changed, this, &CZelkView::Redraw);
    connect(m_soll, &CSollPage::Changed, this, &CZelkView::Redraw);
    // A new designation affects only the title, so nothing is recomputed here.
    connect(m_settings, &CSonstigesPage::DesignationChanged, this,
            [this]() { emit TitleChanged(QString::fromStdString(m_session.Title())); });
    connect(m_settings, &CSonstigesPage::TowerChanged, this, &CZelkView::Redraw);
    // A price still being typed is taken as its page is left; its refusal keeps the page.
    CPageChange::Install(m_tabs, {}, [this](int) { Redraw(); });
    // Must come last, as it uses the pages, the sum label and the chart created above.
    Redraw();
}

// The settings page is not refreshed here, so a redraw leaves text still being typed there alone.
void CZelkView::Redraw()
{
    m_session.Recompute();
    for (CSchieberPage* page : m_shares)
        page->Refresh();
    m_values->Refresh();
    m_sum->setText(QString::fromStdString(TranslatedText(kTextShareSum, "Summe [‰]:") + " "
                                          + std::to_string(m_session.ShareSum())));
    m_chart->update();
    emit TitleChanged(QString::fromStdString(m_session.Title()));
}

// After a failed save the message is shown, and the workstation's default tower and the title stay
// as they were.
bool CZelkView::Write()
{
    std::string message;
    if (!m_session.Save(m_dataFolder, std::time(nullptr), message, FileOps::System())) {
        ShowMessage(message, "", MsgOk | MsgIconError);
        return false;
    }
    // The tower this mix was saved with becomes the workstation's default.
    if (CQaloApp* app = CQaloApp::Instance())
        app->WriteProfileString("Zielturm", "default", m_session.Mix().tower);
    emit TitleChanged(QString::fromStdString(m_session.Title()));
    return true;
}

bool CZelkView::TakeTyped()
{
    // A price typed but refused stops the command: the user typed it for the command, not the
    // previous price put back.
    if (!CCommandStart::Take(window(), [this] {
            bool taken = true;
            // Commit() stands left of the && so that it runs for both pages. With the operands
            // swapped, a refusal on the first page would leave a price typed on the second one
            // untaken.
            for (CSchieberPage* page : m_shares)
                taken = page->Commit() && taken;
            return taken;
        }))
        return false;
    m_settings->Commit();
    return true;
}

// Typed text is taken first, so the dialog opens with the designation as last typed.
bool CZelkView::OnFileSave()
{
    if (!TakeTyped())
        return false;
    if (m_session.NeedsNewFile()) {
        QString designation = QString::fromStdString(m_session.Mix().designation);
        if (AskDesignation(designation) != QDialog::Accepted)
            return false;
        m_session.Mix().designation = designation.toStdString();
        // Needed because the edit still holds the old designation; the next Commit() would find it
        // different from the mix and store it over the new one.
        m_settings->Refresh();
    }
    return Write();
}

// True lets the program end. A save that fails returns false from Write(), so the window stays
// open with the unsaved mix.
bool CZelkView::CanClose()
{
    if (!TakeTyped())
        return false;
    switch (m_session.OnClose()) {
    case CZelkSession::CloseStep::Close:
        return true;
    case CZelkSession::CloseStep::AskSave: {
        const MsgResult answer = ShowMessage(TranslatedText(7129, "Änderungen speichern?"),
                                             TranslatedText(7128, "Speichern"), MsgYesNoCancel | MsgIconQuestion);
        if (answer == MsgResult::Yes)
            return Write();
        // No ends without saving; Cancel keeps the program open.
        return answer == MsgResult::No;
    }
    case CZelkSession::CloseStep::AskDesignation: {
        QString designation = QString::fromStdString(m_session.Mix().designation);
        // Set only around this call, so the dialog of the save command does not see it.
        m_askingOnClose = true;
        const int result = AskDesignation(designation);
        m_askingOnClose = false;
        if (result == CNeuesGezelkDlg::kDontSave)
            return true;
        if (result != QDialog::Accepted)
            return false;
        m_session.Mix().designation = designation.toStdString();
        return Write();
    }
    }
    return false;
}

bool CZelkView::CommitEdits()
{
    if (!TakeTyped())
        return false;
    // An edit takes its text into the mix when it loses the focus; a print command from the
    // keyboard leaves it focused.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    return true;
}

void CZelkView::Print(QPrinter& printer)
{
    if (CommitEdits())
        CMixPrinter(m_session).Print(printer, this);
}

bool CZelkView::PrintDirect(QPrinter& printer)
{
    // When a price was refused, nothing is printed and the result is false.
    return CommitEdits() && CMixPrinter(m_session).PrintDirect(printer);
}

void CZelkView::Preview(QPrinter& printer)
{
    if (CommitEdits())
        CMixPrinter(m_session).Preview(printer, this);
}

bool CZelkView::PrintToPdf(const std::string& file)
{
    return CommitEdits() && CMixPrinter(m_session).PrintToPdf(QString::fromStdString(file));
}
