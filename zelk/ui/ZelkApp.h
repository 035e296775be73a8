#pragma once

#include "common/ui/QaloQtApp.h"
#include "zelk/ZelkSession.h"

#include <memory>

class CMainFrame;

// The mix program: base start-up, the mix named on the command line, then the window.
// Several may run at once.
class CZelkApp : public CQaloQtApp
{
    Q_OBJECT
public:
    CZelkApp(int& argc, char** argv);
    ~CZelkApp() override;

    bool InitInstance() override;
    int ExitInstance() override;

private:
    CZelkSession m_session;
    std::unique_ptr<CMainFrame> m_frame;
};
