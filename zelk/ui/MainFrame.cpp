/*
 * Builds the window around the view: the file menu's actions call the view or the page set-up, and
 * each gets its command id. The print commands share one printer, which the window creates on
 * first use. Closing, by the menu or otherwise, goes through closeEvent, where the view can
 * refuse.
 */
#include "zelk/ui/MainFrame.h"

#include "common/Translate.h"
#include "common/ui/CommandIds.h"
#include "common/ui/FramePlacement.h"
#include "common/ui/PageSetupDlg.h"
#include "zelk/MixReportTextIds.h"
#include "zelk/ZelkTextIds.h"
#include "zelk/ui/ZelkView.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>

const char* const CMainFrame::kPlacementSection = "LayoutZelk";

CMainFrame::CMainFrame(CZelkView* view) : m_view(view)
{
    setWindowTitle(QString::fromStdString(TranslatedText(7170, "qalo Zelkmodul")));
    // The window takes ownership of the view here; m_view is just a plain pointer to it.
    setCentralWidget(view);
    QMenu* file = menuBar()->addMenu(QString::fromStdString(TranslatedText(kTextMenuFile, "&Datei")));
    QAction* save = file->addAction(QString::fromStdString(TranslatedText(kTextMenuSave, "S&peichern")));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this]() { m_view->OnFileSave(); });
    file->addSeparator();
    QAction* print = file->addAction(QString::fromStdString(TranslatedText(kTextMenuPrint, "&Drucken...")));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, [this]() { m_view->Print(Printer()); });
    QAction* preview = file->addAction(QString::fromStdString(TranslatedText(kTextMenuPreview, "Sei&tenansicht")));
    connect(preview, &QAction::triggered, this, [this]() { m_view->Preview(Printer()); });
    QAction* setup =
        file->addAction(QString::fromStdString(TranslatedText(kTextMenuPrintSetup, "Drucker&einrichtung...")));
    connect(setup, &QAction::triggered, this, [this]() { CPageSetupDlg::Run(Printer(), this); });
    // Printing without the dialog has no menu entry; it is there for the command id.
    auto* direct = new QAction(this);
    // An action without a menu has to be added to the window itself to belong to its actions.
    addAction(direct);
    connect(direct, &QAction::triggered, this, [this]() { m_view->PrintDirect(Printer()); });
    file->addSeparator();
    QAction* exit = file->addAction(QString::fromStdString(TranslatedText(kTextMenuExit, "&Beenden")));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    const std::pair<QAction*, int> commands[] = {{save, 57603},    {print, 57607}, {direct, 57608},
                                                 {preview, 57609}, {setup, 57606}, {exit, 57665}};
    for (const auto& [action, id] : commands)
        CommandIds::Set(action, id);
    statusBar();
    // Connected before the redraw below, so a title emitted during it replaces the default
    // caption.
    connect(view, &CZelkView::TitleChanged, this, &QWidget::setWindowTitle);
    setWindowTitle(QString::fromStdString(TranslatedText(7170, "qalo Zelkmodul")));
    view->Redraw();
}

// Defined here because the header merely declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
CMainFrame::~CMainFrame() = default;

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_view->CanClose()) {
        // An ignored close event keeps the window open; the placement is then not saved.
        event->ignore();
        return;
    }
    FramePlacement::Save(this, kPlacementSection);
    event->accept();
}

QPrinter& CMainFrame::Printer()
{
    // Created on first use and then kept, so what the page set-up changes on it is still there for
    // the next print or preview.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}
