#include "grano/ui/MainFrame.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TranslateUi.h"
#include "common/ui/UiContext.h"
#include "grano/GranoSession.h"
#include "grano/ui/GranoView.h"
#include "trelmo/shell/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

constexpr const char* kLayoutSection = "LayoutGranoUnd2";

QPrinter& Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace

CMainFrame::CMainFrame(GranoSession& session, QWidget* parent) : QMainWindow(parent), m_session(session)
{
    m_view = new CGranoView(session, this);
    setCentralWidget(m_view);
    BuildMenus();
    statusBar()->showMessage(QString());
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
    m_save = file->addAction(QStringLiteral("&Speichern\tStrg+S"));
    m_save->setShortcut(QKeySequence::Save);
    m_save->setEnabled(!m_session.IsReadOnly);
    QAction* print = file->addAction(QStringLiteral("&Drucken...\tStrg+P"));
    print->setShortcut(QKeySequence::Print);
    QAction* preview = file->addAction(QStringLiteral("Sei&tenansicht"));
    QAction* setup = file->addAction(QStringLiteral("Drucker&einrichtung..."));
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("&Beenden"));
    QAction* options = menuBar()->addAction(QStringLiteral("Einstellungen"));

    QToolBar* bar = addToolBar(QStringLiteral("Standard"));
    bar->setMovable(false);
    bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Speichern"), m_save,
                   &QAction::trigger);
    bar->addSeparator();
    bar->addAction(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Drucken"), print, &QAction::trigger);
    bar->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Seitenansicht"), preview,
                   &QAction::trigger);
    bar->addSeparator();
    bar->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Einstellungen"), options,
                   &QAction::trigger);

    connect(m_save, &QAction::triggered, this, [this] {
        if (!m_session.IsReadOnly)
            m_view->OnSave();
    });
    connect(print, &QAction::triggered, this, &CMainFrame::OnPrint);
    connect(preview, &QAction::triggered, this, &CMainFrame::OnPreview);
    connect(setup, &QAction::triggered, this, &CMainFrame::OnPrintSetup);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(options, &QAction::triggered, m_view, &CGranoView::OnOptions);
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
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

bool CMainFrame::CloseRequest(std::string& handBack)
{
    if (!m_view->HasUnsavedChanges()) {
        handBack = m_session.WasSaved() ? GranoSession::Saved : GranoSession::NotSaved;
        return true;
    }
    const std::string caption = TranslatedText(7231, "Beenden");
    if (m_session.IsReadOnly) {
        if (ShowMessage(TranslatedText(7454, "Änderungen werden nicht gespeichert"), caption,
                        MsgOkCancel | MsgIconQuestion)
            != MsgResult::Ok)
            return false;
        handBack = GranoSession::NotSaved;
        return true;
    }
    switch (ShowMessage(TranslatedText(7230, "Änderungen speichern?"), caption, MsgYesNoCancel | MsgIconQuestion)) {
    case MsgResult::Yes:
        if (!m_view->SaveOnClose())
            return false;
        handBack = GranoSession::Saved;
        return true;
    case MsgResult::No:
        handBack = GranoSession::NotSaved;
        return true;
    default:
        return false;
    }
}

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
    if (!m_placementRestored) {
        m_placementRestored = true;
        RestorePlacement();
    }
    QMainWindow::showEvent(event);
}

void CMainFrame::RestorePlacement()
{
    UiContext& profile = UiContext::Current();
    const int stored[6] = {
        profile.GetProfileInt(kLayoutSection, "flags", -1), profile.GetProfileInt(kLayoutSection, "showCmd", -1),
        profile.GetProfileInt(kLayoutSection, "x1", -1),    profile.GetProfileInt(kLayoutSection, "y1", -1),
        profile.GetProfileInt(kLayoutSection, "x2", -1),    profile.GetProfileInt(kLayoutSection, "y2", -1)};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize);
    WindowPlacement placement;
    if (!WindowPlacement::Restore(stored, area.width(), area.height(), icon > 0 ? icon : 32, icon > 0 ? icon : 32,
                                  placement)) {
        resize(std::min(1100, area.width()), std::min(760, area.height()));
        return;
    }
    setGeometry(placement.x1, placement.y1, std::max(700, placement.x2 - placement.x1),
                std::max(500, placement.y2 - placement.y1));
    if (placement.showCmd == WindowPlacement::kShowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void CMainFrame::SavePlacement()
{
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    UiContext& profile = UiContext::Current();
    profile.WriteProfileInt(kLayoutSection, "flags", 0);
    profile.WriteProfileInt(kLayoutSection, "showCmd",
                            isMaximized() ? WindowPlacement::kShowMaximized : WindowPlacement::kShowNormal);
    profile.WriteProfileInt(kLayoutSection, "x1", normal.left());
    profile.WriteProfileInt(kLayoutSection, "y1", normal.top());
    profile.WriteProfileInt(kLayoutSection, "x2", normal.left() + normal.width());
    profile.WriteProfileInt(kLayoutSection, "y2", normal.top() + normal.height());
}
