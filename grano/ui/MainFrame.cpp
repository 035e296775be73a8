/*
 * Builds the main window around one view and routes its commands: tool buttons trigger the menu's
 * actions, and these call the view or the page setup. Print, preview and page setup share one
 * printer. Closing first takes the field being edited and then leaves the decision to the session;
 * an accepted close reports the result, stores the placement and emits the final signal. Start is
 * a step of its own after construction, because loading the pages can fail.
 */
#include "grano/ui/MainFrame.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include "common/ui/FramePlacement.h"
#include "common/ui/LockIndicators.h"

#include "common/platform/MessageBoxHandler.h"
#include "common/ui/CommandIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/TranslateUi.h"
#include "common/ui/UiContext.h"
#include "grano/GranoSession.h"
#include "grano/ui/GranoView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

constexpr const char* kLayoutSection = "LayoutGranoUnd2";

// The printer is made at the first call, when the application object exists, and lives until the
// program ends. What page setup changes on it therefore holds for later prints and previews.
QPrinter& Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace

CMainFrame::CMainFrame(GranoSession& session, QWidget* parent) : QMainWindow(parent), m_session(session)
{
    // The view has to exist before BuildMenus, which connects the options action to it, and before
    // the window title is read from it.
    m_view = new CGranoView(session, this);
    setCentralWidget(m_view);
    BuildMenus();
    statusBar()->showMessage(QString());
    new CLockIndicators(statusBar());
    setWindowTitle(ToQ(m_view->FrameTitle()));
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Start()
{
    std::string message;
    if (!m_view->OnInitialUpdate(message)) {
        ShowMessage(message, GranoSession::AppTitle(), MsgOk | MsgIconError);
        return false;
    }
    return true;
}

void CMainFrame::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    // The text after the tab is what the menu displays as the key; the key that works is set by
    // setShortcut.
    m_save = file->addAction(QStringLiteral("&Speichern\tStrg+S"));
    m_save->setShortcut(QKeySequence::Save);
    m_save->setEnabled(!m_session.IsReadOnly);
    QAction* print = file->addAction(QStringLiteral("&Drucken...\tStrg+P"));
    print->setShortcut(QKeySequence::Print);
    QAction* preview = file->addAction(QStringLiteral("Sei&tenansicht"));
    QAction* setup = file->addAction(QStringLiteral("Drucker&einrichtung..."));
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("&Beenden"));
    QAction* options = menuBar()->addAction(QStringLiteral("&Einstellungen"));

    QToolBar* bar = addToolBar(QStringLiteral("Standard"));
    bar->setMovable(false);
    m_toolSave = bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                ToQ(TranslatedText(kTextToolSave, "Speichern")), m_save, &QAction::trigger);
    // A view-only run offers no save anywhere.
    m_toolSave->setEnabled(m_save->isEnabled());
    // The button is an action of its own that merely triggers m_save. The line above copies the
    // state at the start, this connection carries later changes.
    connect(m_save, &QAction::enabledChanged, m_toolSave, &QAction::setEnabled);
    bar->addSeparator();
    bar->addAction(style()->standardIcon(QStyle::SP_FileIcon), ToQ(TranslatedText(kTextToolPrint, "Drucken")), print,
                   &QAction::trigger);
    bar->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                   ToQ(TranslatedText(kTextToolPreview, "Seitenansicht")), preview, &QAction::trigger);
    bar->addSeparator();
    bar->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                   ToQ(TranslatedText(kTextToolSettings, "Einstellungen")), options, &QAction::trigger);

    // The flag is asked again at each save, since SaveAction() hands the action out and others can
    // enable it.
    connect(m_save, &QAction::triggered, this, [this] {
        if (!m_session.IsReadOnly)
            m_view->OnSave();
    });
    connect(print, &QAction::triggered, this, &CMainFrame::OnPrint);
    connect(preview, &QAction::triggered, this, &CMainFrame::OnPreview);
    connect(setup, &QAction::triggered, this, &CMainFrame::OnPrintSetup);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(options, &QAction::triggered, m_view, &CGranoView::OnOptions);
    const std::pair<QAction*, int> commands[] = {{m_save, kSaveCommand}, {print, 57607}, {preview, 57609},
                                                 {setup, 57606},         {exit, 57665},  {options, kOptionsCommand}};
    for (const auto& [action, id] : commands)
        CommandIds::Set(action, id);
    TranslateMenu(menuBar(), 129);
}

void CMainFrame::OnPrint()
{
    m_view->Print(Printer());
}

void CMainFrame::OnPreview()
{
    m_view->Preview(Printer());
}

void CMainFrame::OnPrintSetup()
{
    CPageSetupDlg::Run(Printer(), this);
}

// The order matters: the field is taken first, so HasUnsavedChanges already knows the last typed
// value. Saving is passed as a callable and runs only if the session calls it.
bool CMainFrame::CloseRequest(std::string& handBack)
{
    // A refused mass keeps the window open: closing would leave it with the previous value.
    if (!m_view->TakeEditedField())
        return false;
    return m_session.CloseRequest(
        m_view->HasUnsavedChanges(), [this] { return m_view->SaveOnClose(); }, handBack);
}

// A refused close ignores the event, and nothing is reported or stored. After an accepted one Qt
// hides the window only when this handler has returned, so the placement is read from a window
// still on screen, and Closed arrives before it disappears.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    std::string handBack;
    if (!CloseRequest(handBack)) {
        event->ignore();
        return;
    }
    emit Closing(ToQ(handBack));
    SavePlacement();
    event->accept();
    emit Closed();
}

void CMainFrame::showEvent(QShowEvent* event)
{
    // A window can be shown more than once, but a placement restored again would undo the user's
    // moves. The flag is set before restoring, so a show event caused by the restoring itself
    // finds it set.
    if (!m_placementRestored) {
        m_placementRestored = true;
        RestorePlacement();
    }
    QMainWindow::showEvent(event);
}

void CMainFrame::RestorePlacement()
{
    // When Restore reports false, the window opens at 1000 by 720.
    if (!FramePlacement::Restore(this, kLayoutSection, QSize(700, 500)))
        resize(1000, 720);
}

void CMainFrame::SavePlacement()
{
    FramePlacement::Save(this, kLayoutSection);
}
