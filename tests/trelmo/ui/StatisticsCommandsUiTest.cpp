// The statistics and mix commands in the main window on a copy of the sample data: the
// statistics dialog opened from the panel writes a file and offers the statistics program, the
// mix module writes the mix file, and the missing companions say so.
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/ShownWordsInWindows.h"
#include "common/platform/Cp1252.h"
#include "common/ui/ControlIds.h"
#include "tests/support/TestFolder.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/StatistikDlg.h"
#include "trelmo/ui/ZelkungsverwaltungDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Files(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        files.push_back(it->path());
    return files;
}

class StatisticsCommandsUiTest : public SampleDataWindowTest
{
protected:
    void SetUp() override
    {
        SampleDataWindowTest::SetUp();
        fs::create_directories(m_data / "zelk");
        m_app.SetPermission(false, true);
        OpenWindow();
    }

    RecordingMessageBox m_messages;
};

} // namespace

// A period statistics over the whole sample year, from the panel button: the dialog opens
// with the selected record's day, the file lands in "stat", and answering Yes to the offer
// tells that the statistics program is not installed.
TEST_F(StatisticsCommandsUiTest, PeriodStatisticsFromThePanel)
{
    Select({0}, 0);
    std::string title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CStatistikDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle().toStdString();
        qobject_cast<QDateEdit*>(ControlIds::Find(dialog, CStatistikDlg::IdFirstDate))->setDate(QDate(2000, 1, 1));
        qobject_cast<QDateEdit*>(ControlIds::Find(dialog, CStatistikDlg::IdLastDate))->setDate(QDate(2030, 12, 31));
        qobject_cast<QAbstractButton*>(ControlIds::Find(dialog, 1))->click();
    });
    m_messages.Script({MsgResult::Yes});
    View().PanelButton(CForm1View::IdPeriodStatistics)->click();
    Settle();
    EXPECT_EQ(title, "Zeitraumstatistik erstellen");
    const std::vector<fs::path> files = Files(m_data / "stat");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string().substr(0, 1), "T");
    const std::string text = TestFolder::Get(files[0]);
    EXPECT_NE(text.find("\r\nVERSUCH={"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 11), "DATA_STOP\r\n");
    ASSERT_EQ(m_messages.Calls().size(), 2u);
    EXPECT_EQ(m_messages.Calls()[0].caption, "Statistik");
    EXPECT_EQ(m_messages.Calls()[1].text, "Das Statistik-Programm brenlo wurde neben trelmo nicht gefunden.");
}

TEST_F(StatisticsCommandsUiTest, MixModuleWritesTheMixFile)
{
    std::vector<int> rows;
    for (int row = 0; row < Model().rowCount() && rows.size() < 3; ++row) {
        if (!Model().Record(row)->GetFieldPart(Fld::GradingResults, Grading::Passings).empty())
            rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 3u);
    Select(rows, rows.front());
    View().PanelButton(CForm1View::IdMixModule)->click();
    Settle();
    const std::string text = TestFolder::Get(m_data / "zelk" / "tmp.qlm");
    EXPECT_EQ(text.rfind("BEZEICHNUNG=[unbenannt]\r\n", 0), 0u);
    std::size_t materials = 0;
    for (std::size_t at = text.find("\r\nMATERIAL=["); at != std::string::npos;
         at = text.find("\r\nMATERIAL=[", at + 1))
        ++materials;
    EXPECT_EQ(materials, 3u);
    EXPECT_NE(text.find("][333|1|0]["), std::string::npos);
    ASSERT_EQ(m_messages.Calls().size(), 1u);
    EXPECT_EQ(m_messages.Calls()[0].text, "Das Mischungsprogramm zelk wurde neben trelmo nicht gefunden.");
}

// The manager is open to every user, and reads the archive folder of the settings.
TEST_F(StatisticsCommandsUiTest, MixFileManagerFromTheMenu)
{
    m_app.App().Settings.ArchiveFolder = (m_app.Folder() / "Archiv 2025").string();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CZelkungsverwaltungDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        opened = true;
        EXPECT_EQ(dialog->ListedFolder(), m_data / "zelk");
        EXPECT_EQ(dialog->TargetFolder(), m_app.Folder() / "Archiv 2025");
        dialog->EndDialog(IDOK);
    });
    m_frame->Commands().UpdateAll();
    EXPECT_TRUE(m_frame->Commands().Run(9004));
    Settle();
    EXPECT_TRUE(opened);
}

// With each sample record marked, in German and in English: the status bar and the material
// statistics dialog show every word in the window's language, and so does the mix list with a
// mix designed for a built-in requirement (the summary zelk writes).
TEST_F(StatisticsCommandsUiTest, StatusBarAndDialogsOfEverySampleRecordInTheWindowsLanguage)
{
    const fs::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    ShownWordsInWindows shown(words);
    AddBuiltInProgramWords(words);
    words.ProgramWordOfId(22140);
    TestFolder::Put(m_data / "zelk" / "250101120000.qlm",
                    "BEZEICHNUNG=[unbenannt]\r\nLISTCTRLDATEN=[unbenannt|2|01.01.2025|31,5/63 Gleisschotter (neu) - "
                    "Nasssiebung    ]\r\n");
    // The catalogue, the customers and the mix file's path are stored data.
    std::string catalogue;
    ASSERT_TRUE(FileIo::ReadAll(m_data / "pordex" / "material_def.dat", catalogue));
    std::string customers;
    ASSERT_TRUE(FileIo::ReadAll(m_data / "kunden.dat", customers));
    catalogue = Cp1252ToUtf8(catalogue + "\n" + customers) + "\n" + (m_data / "zelk" / "250101120000.qlm").string();
    int dialogs = 0;
    for (const char* code : {"de", "en"}) {
        LanguageTestFolder language;
        fs::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        OpenWindow();
        for (int row = 0; row < Model().rowCount(); ++row) {
            const CVersuch& record = *Model().Record(row);
            const std::string where = std::string(code) + " " + NumberAt(row);
            words.ForgetData();
            words.AllowData(catalogue + "|" + m_data.string() + "|" + record.GetFieldPart(Fld::Basic, Basic::TestNumber)
                            + "|" + record.GetFieldPart(Fld::MaterialTexts, Marks::Designation) + "|"
                            + record.GetFieldPart(Fld::MaterialTexts, Marks::Standard) + "|"
                            + record.GetFieldPart(Fld::Basic, Basic::Operator) + "|"
                            + record.GetFieldPart(Fld::Basic, Basic::Plant));
            Select({row}, row);
            shown.Take(where + " status bar", m_frame->statusBar());
            QTimer::singleShot(0, [&] {
                if (auto* dialog = qobject_cast<CStatistikDlg*>(QApplication::activeModalWidget())) {
                    shown.Take(where + " material statistics", dialog);
                    ++dialogs;
                    dialog->reject();
                }
            });
            View().PanelButton(CForm1View::IdMaterialStatistics)->click();
            Settle();
        }
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<CZelkungsverwaltungDlg*>(QApplication::activeModalWidget())) {
                shown.Take(std::string(code) + " mixes", dialog);
                ++dialogs;
                dialog->EndDialog(IDCANCEL);
            }
        });
        m_frame->Commands().UpdateAll();
        EXPECT_TRUE(m_frame->Commands().Run(9004));
        Settle();
        m_frame.reset();
        m_doc.reset();
    }
    EXPECT_GT(dialogs, 2 * 40);
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}
