#include "zelk/ui/MainFrame.h"

#include "common/Translate.h"
#include "zelk/ZelkTextIds.h"
#include "zelk/ui/ZelkView.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>

CMainFrame::CMainFrame(CZelkView* view) : m_view(view)
{
    setWindowTitle(QString::fromStdString(TranslatedText(7170, "qalo Zelkmodul")));
    setCentralWidget(view);
    QMenu* file = menuBar()->addMenu(QString::fromStdString(TranslatedText(kTextMenuFile, "&Datei")));
    QAction* save = file->addAction(QString::fromStdString(TranslatedText(kTextMenuSave, "S&peichern")));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this]() { m_view->OnFileSave(); });
    file->addSeparator();
    QAction* exit = file->addAction(QString::fromStdString(TranslatedText(kTextMenuExit, "&Beenden")));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    statusBar();
    connect(view, &CZelkView::TitleChanged, this, &QWidget::setWindowTitle);
    setWindowTitle(QString::fromStdString(TranslatedText(7170, "qalo Zelkmodul")));
    view->Redraw();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_view->CanClose())
        event->accept();
    else
        event->ignore();
}
