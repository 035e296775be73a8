#pragma once

#include "common/ui/QaloQtApp.h"
#include "pordex/PordexSession.h"

#include <memory>

class CMainFrame;

// The application object of the material-definition program. Its start-up: base start-up,
// one instance per desktop, the catalogue lines, the pick lists, then the main window. Any
// failure ends the program before a window shows.
class CPordexApp : public CQaloQtApp
{
    Q_OBJECT
public:
    static constexpr const char* kInstanceName = "835amr611zkl0693";

    CPordexApp(int& argc, char** argv);
    ~CPordexApp() override;
    static CPordexApp* Instance();

    bool InitInstance() override;
    int ExitInstance() override;

    PordexSession& Session() { return m_session; }
    CMainFrame* MainFrame() const { return m_frame.get(); }

private:
    PordexSession m_session;
    std::unique_ptr<CMainFrame> m_frame;
};
