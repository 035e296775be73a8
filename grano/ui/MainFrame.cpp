#include "grano/ui/MainFrame.h"

#include "grano/GranoSession.h"
#include "trelmo/records/RecordFields.h"

#include <QCloseEvent>

CMainFrame::CMainFrame(GranoSession& session, QWidget* parent) : QMainWindow(parent), m_session(session)
{
    const CVersuch& record = session.Record();
    setWindowTitle(QString::fromStdString(record.GetFieldPart(Fld::Basic, Basic::TestNumber) + ": "
                                          + record.GetFieldPart(Fld::MaterialTexts, Marks::Designation)));
    resize(700, 500);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::closeEvent(QCloseEvent* event)
{
    std::string handBack;
    if (!m_session.CloseRequest(handBack)) {
        event->ignore();
        return;
    }
    emit Closing(QString::fromStdString(handBack));
    event->accept();
    emit Closed();
}
