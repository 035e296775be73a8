#include "pordex/ui/MainFrame.h"

#include "common/Translate.h"
#include "common/ui/DialogTools.h"
#include "common/ui/QaloQtApp.h"
#include "common/ui/TranslateUi.h"
#include "pordex/ui/PordexView.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace {

const char* const kSection = "LayoutPordex";
const char* const kKeys[6] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};

} // namespace

CMainFrame::CMainFrame(PordexSession& session, QWidget* parent) : QMainWindow(parent), m_session(session) { }

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    setWindowTitle(ToQ(TranslatedText(7030, "Selbstdefinierte Materialien")));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* quit = file->addAction(QStringLiteral("&Beenden"));
    quit->setData(57665); // the framework's exit command
    connect(quit, &QAction::triggered, this, &QWidget::close);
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
    m_activated = true;
    CQaloQtApp* app = CQaloQtApp::Instance();
    if (!app)
        return;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        v[i] = app->GetProfileInt(kSection, kKeys[i], -1);
        if (v[i] == -1)
            return;
    }
    // Never out of reach: the left and top edges stay an icon's size inside the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize);
    if (screen) {
        v[2] = std::min(v[2], screen->geometry().width() - icon);
        v[3] = std::min(v[3], screen->geometry().height() - icon);
    }
    if (v[4] > v[2] && v[5] > v[3])
        setGeometry(v[2], v[3], v[4] - v[2], v[5] - v[3]);
    if (v[1] == 3)
        setWindowState(Qt::WindowMaximized);
}

void CMainFrame::SavePlacement()
{
    CQaloQtApp* app = CQaloQtApp::Instance();
    if (!app)
        return;
    const QRect r = normalGeometry();
    const int values[6] = {0, isMaximized() ? 3 : 1, r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    for (int i = 0; i < 6; ++i)
        app->WriteProfileInt(kSection, kKeys[i], values[i]);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_view && !m_view->SaveOnClose()) {
        event->ignore();
        return;
    }
    if (m_view)
        m_view->StoreLayout();
    SavePlacement();
    event->accept();
    emit Closed();
}
