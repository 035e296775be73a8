#pragma once

#include "common/ui/QaloQtApp.h"

#include <memory>
#include <string>

class CMainFrame;
class InstanceChannel;

// The application object of the statistics program. A second start on the same desktop hands
// its file to the running program, which comes to the front and opens it, and ends.
class CBrenloApp : public CQaloQtApp
{
    Q_OBJECT
public:
    static constexpr const char* kInstanceName = "brenlo-statistikverwaltung";

    CBrenloApp(int& argc, char** argv);
    ~CBrenloApp() override;

    bool InitInstance() override;
    int ExitInstance() override;
    CMainFrame* MainFrame() const { return m_frame.get(); }

private:
    void Listen(const std::string& channel);
    void TakeMessage(const std::string& path);

    std::unique_ptr<CMainFrame> m_frame;
    InstanceChannel* m_channel = nullptr;
};
