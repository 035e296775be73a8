/*
 * Starts a helper program as separate processes to see how a second start on one desktop is
 * answered, and builds instance names under a changed environment. The helper gets a program
 * folder and an instance name and answers with one report line, whose parts the test searches for.
 * All helpers of the test share one name, so the order of starts and kills decides each answer.
 * The name test changes environment variables of the whole test process and puts them back at its
 * end.
 */
#include "common/ui/SingleInstance.h"
#include "tests/support/HangLimit.h"
#include "tests/support/UiTestApp.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The helper program as a second process on the same desktop.
class HelperProcess
{
public:
    // Starts it and waits for its report line.
    std::string Start(const std::filesystem::path& programFolder, const std::string& name)
    {
        m_process.start(QStringLiteral(QALO_UI_HELPER),
                        {QString::fromStdString(programFolder.string()), QString::fromStdString(name)});
        if (!m_process.waitForStarted(hang::kLimitMs))
            return "not started";
        QElapsedTimer clock;
        clock.start();
        QByteArray output;
        // Ends with the first line break, at the time limit or when the helper has ended. Output
        // is read before the state is looked at, so the last words of a helper that ended early
        // are still returned.
        while (!output.contains('\n') && clock.elapsed() < hang::kLimitMs) {
            m_process.waitForReadyRead(1000);
            output += m_process.readAllStandardOutput();
            if (m_process.state() == QProcess::NotRunning)
                break;
        }
        return output.trimmed().toStdString();
    }
    bool Running() const { return m_process.state() == QProcess::Running; }
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    // Closing the helper's input gives it ten seconds to end by itself; only then is it killed.
    ~HelperProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(10000))
                Kill();
        }
    }

private:
    QProcess m_process;
};

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(SingleInstance, SecondProcessOnTheSameDesktopIsRefusedWhileTheFirstRuns)
{
    UiTestApp folder;
    const std::filesystem::path bin = folder.Folder() / "bin";
    std::filesystem::create_directories(bin / "data");
    // The process id keeps test runs at the same time from seeing each other's helpers.
    const std::string name = "qalo-ui-test-" + std::to_string(getpid());

    HelperProcess first;
    const std::string firstReport = first.Start(bin, name);
    EXPECT_TRUE(Has(firstReport, "started=1 granted=1")) << firstReport;
    EXPECT_TRUE(Has(firstReport, "data=" + (bin / "data").string())) << firstReport;
    EXPECT_TRUE(Has(firstReport, "running=0")) << firstReport;

    HelperProcess second;
    const std::string secondReport = second.Start(bin, name);
    EXPECT_TRUE(Has(secondReport, "running=1")) << secondReport;
    EXPECT_TRUE(first.Running()) << "the refused start leaves the first one alone";

    // This process asks once; every later question is answered no.
    EXPECT_TRUE(IsOtherInstanceRunning(name, InstanceByDesktop));
    // The first helper still runs here, so the changed answer comes only from having asked before.
    EXPECT_FALSE(IsOtherInstanceRunning(name, InstanceByDesktop));

    // A killed first instance leaves nothing behind that blocks the next start.
    first.Kill();
    second.Kill();
    HelperProcess third;
    const std::string thirdReport = third.Start(bin, name);
    EXPECT_TRUE(Has(thirdReport, "running=0")) << thirdReport;
}

TEST(SingleInstance, InstanceNameCarriesTheDesktopAndTheUser)
{
    const char* display = std::getenv("DISPLAY");
    // Copied, because setenv may invalidate what getenv returned; the old pointer is only compared
    // with null later.
    const std::string savedDisplay = display ? display : "";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    setenv("DISPLAY", "Default", 1);
    unsetenv("WAYLAND_DISPLAY");

    EXPECT_EQ(BuildInstanceName("kiu342s77dc456", InstanceByDesktop), "kiu342s77dc456-Default");
    EXPECT_EQ(BuildInstanceName("x", 0), "x");
    const std::string byUser = BuildInstanceName("x", InstanceByDesktop | InstanceByUser);
    EXPECT_EQ(byUser.rfind("x-Default-", 0), 0u) << byUser;
    // "x-Default-" has 10 characters, so at least 12 are needed: two or more for the user.
    EXPECT_GT(byUser.size(), std::string("x-Default-").size() + 1);
    EXPECT_LE(BuildInstanceName(std::string(400, 'n'), InstanceByDesktop).size(), 259u);

    if (display)
        setenv("DISPLAY", savedDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
    // The variable was removed above, so there is nothing to undo if it was not set before.
    if (wayland)
        setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

} // namespace
