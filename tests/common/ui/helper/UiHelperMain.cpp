// A program of the suite in miniature, for the tests: it starts on the application base,
// asks for its single instance and holds it until its standard input closes.
#include "common/ui/QaloQtApp.h"
#include "common/ui/SingleInstance.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

class HelperApp : public CQaloQtApp
{
public:
    using CQaloQtApp::CQaloQtApp;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s program-folder instance-name\n", argv[0]);
        return 2;
    }
    const std::string programFolder = argv[1];
    const std::string instanceName = argv[2];
    qputenv("QT_QPA_PLATFORM", "offscreen");
    HelperApp app(argc, argv);
    app.SetProgramFolder(programFolder);
    const bool started = app.InitAppBase();
    const bool running = IsOtherInstanceRunning(instanceName, InstanceByDesktop);
    std::printf("started=%d granted=%d data=%s running=%d\n", started ? 1 : 0,
                UiContext::Current().EditGranted() ? 1 : 0, app.Settings.DataFolder.c_str(), running ? 1 : 0);
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
