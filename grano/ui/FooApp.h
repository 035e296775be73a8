#pragma once

#include "common/ui/QaloQtApp.h"
#include "grano/GranoSession.h"

#include <memory>
#include <string>

class CMainFrame;

// The application object of the sieve-analysis program: one record from the transfer file,
// one main window, and exactly one report to the main program on every road that ends a
// started run.
class CFooApp : public CQaloQtApp
{
    Q_OBJECT
public:
    static constexpr const char* kInstanceName = "45rfdcde3lko69";
    // The main program's title while the sieve analysis runs; the report goes to it.
    static constexpr const char* kInactiveMainTitle = "qalo (inactive)";

    CFooApp(int& argc, char** argv);
    ~CFooApp() override;
    static CFooApp* Instance();

    bool InitInstance() override;
    int ExitInstance() override;

    GranoSession& Session() { return m_session; }
    CMainFrame* MainFrame() const { return m_frame.get(); }

    // Sends the report to the main program; nothing when it has no window of that title.
    // Only the first report of a run is sent.
    void SendSaveResult(const std::string& text);
    // Sends the report to the window of that title. When the report of a saved grading does
    // not arrive (no main program, or one that did not start this run) the user is told what
    // became of the grading, from the data folder as it is then (savedHandBack: the bytes
    // saved last): taken by a main program, kept aside under another name, or still in the
    // transfer file, where the user may try again. True when delivered.
    static bool DeliverSaveResult(const std::string& title, const std::string& text, const std::string& transferPath,
                                  const std::string& savedHandBack, int timeoutMs = 2000);

private:
    GranoSession m_session;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_reported = false;
};
