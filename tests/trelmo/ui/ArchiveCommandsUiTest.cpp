// Export and import through the main window's commands on a copy of the sample data: the
// selection, the file chooser, the messages and the import figures; a damaged file adds nothing.
#include "common/QaloApp.h"
#include "tests/support/RecordingFileDialog.h"
#include "tests/support/RecordingMessageBox.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/ImportStatistikDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Opens the main window on the sample data with recorders in place of message boxes and file
// choosers, so commands run through without a user.
class ArchiveCommandsUiTest : public SampleDataWindowTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, and the permission is set before the window opens so that the
        // window starts with it.
        SampleDataWindowTest::SetUp();
        // The view-only program: exchanging records is allowed there too.
        m_app.SetPermission(false, true);
        OpenWindow();
    }

    // Refreshes the command states first, so that Run judges by the current selection; it returns
    // false for a disabled command.
    bool Run(int id)
    {
        m_frame->Commands().UpdateAll();
        return m_frame->Commands().Run(id);
    }

    RecordingMessageBox m_messages;
    RecordingFileDialog m_files;
};

} // namespace

TEST_F(ArchiveCommandsUiTest, ExportedRecordsAreSkippedOnImportAndADamagedFileAddsNothing)
{
    const int count = View().Model()->rowCount();
    Select({});
    EXPECT_FALSE(Run(9103)); // disabled without a selection
    Select({1, 3, 5});
    const fs::path file = m_data / "transfer" / "drei.xml";
    // The answer has to be set before the command runs, because the chooser is asked for during
    // Run.
    m_files.AnswerPath(file.string());
    ASSERT_TRUE(Run(9103));
    ASSERT_EQ(m_files.Calls().size(), 1u);
    EXPECT_EQ(m_files.Calls()[0].request.initialPath, (m_data / "transfer").string() + "/");
    EXPECT_EQ(m_files.Calls()[0].request.filter, "Ex-/Importdateien (*.xml)|*.xml||");
    ASSERT_TRUE(fs::exists(file));
    ASSERT_EQ(m_messages.Calls().size(), 1u);
    EXPECT_EQ(m_messages.Calls()[0].text, "Export wurde durchgeführt.\nAnzahl der exportierten Datensätze: 3");
    // The folder of the chosen file is remembered in the profile, with its trailing slash.
    EXPECT_EQ(m_app.App().GetProfileString("Statistik", "Pfad", ""), (m_data / "transfer").string() + "/");

    int added = -1;
    int skipped = -1;
    // The figures dialog is modal and holds up Run until it closes. The callback is therefore
    // queued beforehand, fires in the dialog's own event loop, reads both figures and clicks the
    // button with ID 1 to let Run return.
    QTimer::singleShot(0, [&] {
        auto* figures = qobject_cast<CImportStatistikDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(figures, nullptr);
        added = std::stoi(GetDlgItemText(figures, CImportStatistikDlg::kAddedId));
        skipped = std::stoi(GetDlgItemText(figures, CImportStatistikDlg::kSkippedId));
        qobject_cast<QAbstractButton*>(ControlIds::Find(figures, 1))->click();
    });
    m_files.AnswerPath(file.string());
    ASSERT_TRUE(Run(9102));
    // The three exported records are still in the list, so the import skips all of them and the
    // row count stays.
    EXPECT_EQ(added, 0);
    EXPECT_EQ(skipped, 3);
    EXPECT_EQ(View().Model()->rowCount(), count);

    // Replaces the good export with XML that breaks off before any element is closed.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "<QALO_TRANSFER><PRUEFUNGSLISTE><PRUEFUNG ID=\"x\">";
    // Drops the export's message, so that the single call counted below belongs to this import.
    m_messages.Clear();
    m_files.AnswerPath(file.string());
    ASSERT_TRUE(Run(9102));
    ASSERT_EQ(m_messages.Calls().size(), 1u);
    EXPECT_NE(m_messages.Calls()[0].text.find("beschädigt oder abgeschnitten"), std::string::npos);
    EXPECT_EQ(View().Model()->rowCount(), count);
}
