/*
 * Builds the main window around the catalogue view and controls how it closes. Create has to run
 * before the window is of use, as it makes the menu and the view. The menu's exit and the view's
 * close request both go through close(), so closeEvent is the one place where saving can stop the
 * closing.
 */
#include "pordex/ui/MainFrame.h"

#include "common/ui/FramePlacement.h"

#include "common/Translate.h"
#include "common/ui/CommandIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/QaloQtApp.h"
#include "common/ui/TranslateUi.h"
#include "pordex/ui/PordexView.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

namespace {

const char* const kSection = "LayoutPordex";

} // namespace

CMainFrame::CMainFrame(PordexSession& session, QWidget* parent) : QMainWindow(parent), m_session(session) { }

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    setWindowTitle(ToQ(TranslatedText(7030, "Selbstdefinierte Materialien")));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* quit = file->addAction(QStringLiteral("&Beenden"));
    CommandIds::Set(quit, 57665); // the framework's exit command
    connect(quit, &QAction::triggered, this, &QWidget::close);
    // Runs after the menu is filled, since it can translate only entries that exist.
    TranslateMenu(menuBar(), kMenuId);

    m_view = new CPordexView(m_session, this);
    setCentralWidget(m_view);
    connect(m_view, &CPordexView::CloseRequested, this, &QWidget::close);
    m_view->InitialUpdate();
    resize(m_view->sizeHint().expandedTo(QSize(900, 480)));
    return true;
}

void CMainFrame::ActivateFrame()
{
    if (m_activated)
        return;
    // Later activations return early, so they do not undo a move or resize by the user.
    m_activated = true;
    FramePlacement::Restore(this, kSection);
}

void CMainFrame::SavePlacement()
{
    FramePlacement::Save(this, kSection);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_view && !m_view->SaveOnClose()) {
        event->ignore();
        return;
    }
    // Layout and placement are stored only once the closing is certain.
    if (m_view)
        m_view->StoreLayout();
    SavePlacement();
    event->accept();
    emit Closed();
}
