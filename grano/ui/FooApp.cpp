/*
 * Runs the program from the transfer file to the report back to the main program. InitInstance
 * checks the start conditions in turn, reads the session and opens the frame; each way out that
 * fails reports NotSaved. After a successful start the frame's Closing signal carries the result,
 * and Closed ends the event loop. SendSaveResult lets one report through per run, and
 * DeliverSaveResult deals with one that does not arrive.
 */
#include "grano/ui/FooApp.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/CopyDataSender.h"
#include "common/ui/SingleInstance.h"
#include "grano/GranoUiTextIds.h"
#include "grano/SavedGradingFate.h"
#include "grano/ui/GranoScript.h"
#include "grano/ui/MainFrame.h"

#include <cstdlib>

CFooApp::CFooApp(int& argc, char** argv) : CQaloQtApp(argc, argv)
{
    setApplicationName(QStringLiteral("grano"));
    // The program ends through the frame's Closed signal instead. Otherwise closing the last
    // window, which may be a message box, could end it before the report is settled.
    setQuitOnLastWindowClosed(false);
}

CFooApp::~CFooApp()
{
    // The frame works on m_session, so it is destroyed while the session still exists.
    m_frame.reset();
}

// Gives null when there is no application object yet or it is of another class.
CFooApp* CFooApp::Instance()
{
    return qobject_cast<CFooApp*>(QCoreApplication::instance());
}

bool CFooApp::InitInstance()
{
    // The main program waits for a report from every run it started, also from one that
    // cannot start: it refuses record work until then.
    if (!InitAppBase()) {
        SendSaveResult(GranoSession::NotSaved);
        return false;
    }
    if (IsOtherInstanceRunning(kInstanceName, InstanceByDesktop)) {
        ShowMessage(TranslatedText(7201, "Das Kornsummenlinienprogramm läuft bereits!"),
                    TranslatedText(7202, "Kornsummenlinie"), MsgOk | MsgIconWarning);
        SendSaveResult(GranoSession::NotSaved);
        return false;
    }
    const QStringList args = arguments();
    // The first argument names the transfer file. Without one the path is empty and it is left to
    // ReadTransferFile to accept or refuse it.
    m_session.SetTransferPath(args.size() > 1 ? args.at(1).toStdString() : std::string());
    std::string message;
    // The sieve tower is checked only after the file was read, so the message comes from the first
    // step that failed.
    if (!m_session.ReadTransferFile(message) || !m_session.CheckSieveTower(message)) {
        ShowMessage(message, GranoSession::AppTitle(), MsgOk | MsgIconError);
        SendSaveResult(GranoSession::NotSaved);
        return false;
    }
    m_frame = std::make_unique<CMainFrame>(m_session);
    // A material whose requirements cannot be used ends the run after its message.
    if (!m_frame->Start()) {
        SendSaveResult(GranoSession::NotSaved);
        return false;
    }
    // Connected directly, so the report, including any questions to the user, is finished before
    // the frame goes on closing.
    connect(m_frame.get(), &CMainFrame::Closing, this,
            [this](const QString& text) { SendSaveResult(text.toStdString()); });
    // Queued, so that quit runs only after the frame's own close handling has returned to the
    // event loop.
    connect(m_frame.get(), &CMainFrame::Closed, this, &QCoreApplication::quit, Qt::QueuedConnection);
    m_frame->show();
    // An unset variable and an empty one both mean that no script runs; the null test has to come
    // first.
    if (const char* script = std::getenv("QALO_GRANO_SCRIPT"); script && *script)
        new GranoScript(m_frame.get(), script);
    return true;
}

int CFooApp::ExitInstance()
{
    m_frame.reset();
    return CQaloQtApp::ExitInstance();
}

void CFooApp::SendSaveResult(const std::string& text)
{
    if (m_reported)
        return;
    // Set before the delivery, not after it: message boxes in there keep handling events, and a
    // second call during that time must not send another report. The first text therefore stands,
    // even if its delivery fails.
    m_reported = true;
    DeliverSaveResult(kInactiveMainTitle, text, m_session.TransferPath(), m_session.SavedHandBack());
}

// True means delivered. A failed report of an unsaved run ends at once without a message; for a
// saved one the loop goes on until it is delivered, the user gives up or the grading turns out to
// be taken or kept aside.
bool CFooApp::DeliverSaveResult(const std::string& title, const std::string& text, const std::string& transferPath,
                                const std::string& savedHandBack, int timeoutMs)
{
    for (;;) {
        if (CopyDataSender::Send(title, text, nullptr, timeoutMs) == CopyDataStatus::Delivered)
            return true;
        // Nothing is lost with an unsaved run.
        if (text != GranoSession::Saved)
            return false;
        // Another main program may have taken the grading meanwhile: the user is told what is
        // true now, lest it be entered twice or given up for lost.
        const SavedGradingFate fate = SavedGradingFate::Of(transferPath, savedHandBack);
        const std::string lost =
            TranslatedText(kTextGranoReportLost, "Die Rückmeldung an das Hauptprogramm ist nicht angekommen.");
        if (fate.kind == SavedGradingFate::Kind::Taken) {
            ShowMessage(lost + " "
                            + TranslatedText(kTextGranoSavedTaken,
                                             "Die gespeicherte Siebung wurde aber schon in den Datensatz übernommen."),
                        GranoSession::AppTitle(), MsgOk | MsgIconInformation);
            return false;
        }
        if (fate.kind == SavedGradingFate::Kind::KeptAs) {
            ShowMessage(lost + " "
                            + TranslatedText(kTextGranoSavedKeptAside,
                                             "Die gespeicherte Siebung wurde nicht in den Datensatz übernommen. Das "
                                             "Hauptprogramm hat sie aufbewahrt als:")
                            + "\n" + fate.where.string(),
                        GranoSession::AppTitle(), MsgOk | MsgIconWarning);
            return false;
        }
        // What is left is a grading still waiting in its file. Retry sends the same report again;
        // any other answer gives up on the report only, as nothing here touches the file.
        const MsgResult answer =
            ShowMessage(TranslatedText(kTextGranoHandBackLost,
                                       "Die Rückmeldung an das Hauptprogramm ist nicht angekommen. Die gespeicherte "
                                       "Siebung wurde noch nicht in den Datensatz übernommen: das Hauptprogramm "
                                       "übernimmt sie bei seinem nächsten Start oder wenn es beendet wird. Sie steht "
                                       "weiter in der Datei:")
                            + "\n" + fate.where.string(),
                        GranoSession::AppTitle(), MsgRetryCancel | MsgIconWarning);
        if (answer != MsgResult::Retry)
            return false;
    }
}
