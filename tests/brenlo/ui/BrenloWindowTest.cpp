// The statistics program's windows offscreen: a file of the main program's writer opened,
// listed, charted, printed to PDF and exported; a second start hands its file over.
#include "brenlo/StatMasse.h"
#include "brenlo/StatTabelle.h"
#include "brenlo/StatZeichner.h"
#include "brenlo/ui/BrenloApp.h"
#include "brenlo/ui/BrenloView.h"
#include "brenlo/ui/BrowserDlg.h"
#include "brenlo/ui/BrowserRowDelegate.h"
#include "brenlo/ui/InstanceChannel.h"
#include "brenlo/ui/MainFrame.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/ProfileFile.h"
#include "common/ui/ControlIds.h"
#include "common/ui/EinstellungenStatistikenDlg.h"
#include "common/ui/PagePrinter.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/QtDeviceContext.h"
#include "tests/brenlo/ParsedStatistic.h"
#include "tests/support/HangLimit.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/PdfText.h"
#include "tests/support/RecordingFileDialog.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/KeyTableCheck.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/PageKeysCheck.h"
#include "tests/support/ShownWordsInWindows.h"
#include "tests/support/TabOrderCheck.h"
#include "tests/support/WaitingRefusal.h"
#include "tests/trelmo/records/StatisticsRecords.h"
#include "trelmo/records/StatisticsFile.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QTimer>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QMenuBar>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A data folder that lasts for one test. The tests declare it before their windows, so it is
// destroyed after them and a window can still write its settings while closing.
struct Folder
{
    Folder() : path(fs::temp_directory_path() / ("brenlo-ui-" + std::to_string(::getpid())))
    {
        // Removes what an ended run with the same process number may have left, then makes the
        // "stat" folder into which files are written directly.
        fs::remove_all(path);
        fs::create_directories(path / "stat");
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

// A material statistics file of 30 tests as the main program writes it.
fs::path WriteMaterialFile(const fs::path& data)
{
    using namespace stats_records;
    std::vector<CVersuch> records;
    for (int i = 0; i < 30; ++i) {
        const std::string day = "202503" + std::string(i < 9 ? "0" : "") + std::to_string(i % 28 + 1);
        // The passings vary a little from test to test: the first record has 100;70;30, the second
        // 99;71;31. They belong to the sieves 16;8;2 in that order.
        const std::string passings =
            std::to_string(100 - i % 3) + ";" + std::to_string(70 + i % 11) + ";" + std::to_string(30 + i % 7);
        records.push_back(MakeRecord("12-3-" + std::to_string(100 + i), day, Kies(), "16;8;2", passings,
                                     "[VA_GRUND:1][VA_SIEBL:1][VA_KORNF:1]"));
    }
    // The pointers are taken only once all records are in the vector, as a later push_back could
    // move them.
    std::vector<const CVersuch*> chosen;
    for (const CVersuch& r : records)
        chosen.push_back(&r);
    const std::vector<std::string> lines = CStatisticsFile::MaterialLines(
        chosen, "M|[SDM-X-250101120000-1]|12|3|20250301|20250331|0|0|0|||", records[0], Now());
    fs::path written;
    std::string error;
    // The writer makes up the file name and returns it in the path. The tests count on
    // M20250402-102030.sta, from the kind letter and the time that Now() gives.
    EXPECT_TRUE(CStatisticsFile::Write(data, 'M', lines, Now(), written, &error)) << error;
    return written;
}

} // namespace

TEST(BrenloWindowTest, OpensListsChartsPrintsAndExports)
{
    Folder data;
    RecordingMessageBox box;
    const fs::path file = WriteMaterialFile(data.path);
    CMainFrame frame(data.path, data.path / "qalo.ini");
    frame.resize(1200, 800);
    frame.show();
    ASSERT_TRUE(frame.OpenFile(file));
    EXPECT_TRUE(box.Calls().empty());
    CBrenloView* view = frame.ActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Tabs()->count(), 2);
    // The window is painted only when events are handled, so this comes before its picture is
    // taken.
    QApplication::processEvents();

    // Names a folder that gets the pictures, the PDF and the exports for looking at. Without it
    // the pictures are not saved and the rest stays in the test's own folder.
    const QString shots = qEnvironmentVariable("BRENLO_SCREENSHOTS");
    const QImage listing = frame.grab().toImage();
    EXPECT_FALSE(listing.isNull());
    view->Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    const QImage chart = frame.grab().toImage();
    if (!shots.isEmpty()) {
        listing.save(shots + "/brenlo-listing.png");
        chart.save(shots + "/brenlo-chart.png");
    }
    // The chart draws something besides the white background.
    int dark = 0;
    for (int y = 0; y < chart.height(); y += 3)
        for (int x = 0; x < chart.width(); x += 3)
            dark += qGray(chart.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const fs::path pdf = shots.isEmpty() ? data.path / "s.pdf" : fs::path(shots.toStdString()) / "brenlo-print.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(view->PrintPages(printer));
    EXPECT_GT(fs::file_size(pdf), 1000u);

    RecordingFileDialog dialogs;
    const fs::path csv = data.path / "export.csv";
    // The answer has to be laid ready before Export, which asks for the file name in a dialog.
    dialogs.AnswerPath(csv.string());
    view->Export();
    std::string bytes;
    ASSERT_TRUE(FileIo::ReadAll(csv, bytes));
    EXPECT_EQ(bytes.rfind("qalo Statistik Verwaltung - M20250402-102030.sta\r\n", 0), 0u) << bytes.substr(0, 80);
    // The first test shows three steps at once. The number 12-3-100 has lost its prefix, number
    // and date have the leading space of text, and the passings 100;70;30 for the sieves 16;8;2
    // are turned round to 30;70;100. In a .csv file semicolons stand between the cells.
    EXPECT_NE(bytes.find("\r\n 100; 01.03.2025;Trocken;1;30;70;100;"), std::string::npos) << bytes;
    // The same text into a ".txt" file keeps its TABs.
    const fs::path txt = data.path / "export.txt";
    dialogs.AnswerPath(txt.string());
    view->Export();
    std::string tabs;
    ASSERT_TRUE(FileIo::ReadAll(txt, tabs));
    EXPECT_NE(tabs.find("\r\n 100\t 01.03.2025\tTrocken\t1\t30\t70\t100\t"), std::string::npos);
    if (!shots.isEmpty()) {
        fs::copy_file(csv, fs::path(shots.toStdString()) / "brenlo-export.csv", fs::copy_options::overwrite_existing);
        fs::copy_file(txt, fs::path(shots.toStdString()) / "brenlo-export.txt", fs::copy_options::overwrite_existing);
    }
}

// The page changes as a command starts: while a refusal waits in the window, neither the page
// keys nor a click on the other tab turn the page, and the refusal is told once, when it may be.
TEST(BrenloWindowTest, AWaitingRefusalKeepsThePage)
{
    Folder data;
    const fs::path file = WriteMaterialFile(data.path);
    const std::pair<const char*, std::function<void(CBrenloView*)>> ways[] = {
        {"Ctrl+Tab",
         [](CBrenloView* view) {
             // The keys go to the input that has the keyboard, as they would from a user, and to
             // the current page if none has it.
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view->Tabs()->currentWidget(),
                             Qt::Key_Tab, Qt::ControlModifier);
         }},
        {"the Grafik tab by mouse",
         [](CBrenloView* view) {
             QTabBar* bar = view->Tabs()->tabBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         }},
    };
    for (const auto& [name, turn] : ways) {
        // The run without a refusal shows that the keys and the click do turn the page. Otherwise
        // the run with one could pass just because they reached nothing.
        for (const bool waits : {false, true}) {
            SCOPED_TRACE(std::string(name) + (waits ? ", a refusal waiting" : ", nothing waiting"));
            RecordingMessageBox box;
            CMainFrame frame(data.path, data.path / "qalo.ini");
            frame.resize(1200, 800);
            frame.show();
            ASSERT_TRUE(frame.OpenFile(file));
            frame.activateWindow();
            // Keys follow the focus, and only an active window has one, so the test waits here
            // before it sets the focus to the page.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, hang::kLimitMs));
            CBrenloView* view = frame.ActiveView();
            ASSERT_NE(view, nullptr);
            ASSERT_EQ(view->Tabs()->count(), 2);
            view->Tabs()->currentWidget()->setFocus();
            bool turned = false;
            // Notes any change of page. The index alone would not show a page that turned and was
            // turned back at once.
            QObject::connect(view->Tabs(), &QTabWidget::currentChanged, view, [&turned] { turned = true; });
            std::optional<WaitingRefusal> waiting;
            // Made only after the page has the focus and the signal is connected, so that it is in
            // place just before the turn is tried.
            if (waits)
                waiting.emplace(view->window());
            turn(view);
            EXPECT_EQ(view->Tabs()->currentIndex(), waits ? 0 : 1);
            EXPECT_EQ(turned, !waits) << "the page turned and was put back";
            if (waiting)
                waiting->LetGo();
            // The message comes through the event loop after the refusal is let go. The wait gives
            // it time to appear, and a second one too, which the count would then show.
            QTest::qWait(100);
            ASSERT_EQ(box.Calls().size(), waits ? 1u : 0u);
            if (waits) {
                EXPECT_NE(box.Calls().front().text.find("\"abc\""), std::string::npos) << box.Calls().front().text;
            }
        }
    }
}

TEST(BrenloWindowTest, DamagedFileIsReportedAndNotOpened)
{
    Folder data;
    RecordingMessageBox box;
    const fs::path file = data.path / "stat" / "M1.sta";
    // The length is given because the content starts with a NUL: two control bytes and the seven
    // letters make 9.
    ASSERT_TRUE(FileIo::WriteAll(file, std::string("\x00\x01garbage", 9)));
    CMainFrame frame(data.path, data.path / "qalo.ini");
    EXPECT_FALSE(frame.OpenFile(file));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_NE(box.Calls()[0].text.find("M1.sta"), std::string::npos);
    // A failed opening must not leave an empty child window behind.
    EXPECT_TRUE(frame.MdiArea()->subWindowList().isEmpty());
}

TEST(BrenloWindowTest, BrowserOpensTheChosenStatisticsInListOrder)
{
    Folder data;
    RecordingMessageBox box;
    WriteMaterialFile(data.path);
    ASSERT_TRUE(FileIo::WriteAll(data.path / "stat" / "T20250101-000000.sta",
                                 "BROWSERINFO=T||20250101-20250131||2025-01-01 00:00||||\r\nDATA_START\r\nTYP=T\r\n"
                                 "DATA_STOP\r\n"));
    // With false the dialog lists the current statistics, with true, as below, those in the
    // archive folder.
    CBrowserDlg browser(data.path, data.path / "archiv", false);
    ASSERT_EQ(browser.List()->topLevelItemCount(), 2);
    browser.OnOK();
    ASSERT_EQ(box.Calls().size(), 1u); // nothing chosen yet
    browser.List()->topLevelItem(0)->setSelected(true);
    browser.List()->topLevelItem(1)->setSelected(true);
    browser.OnOK();
    ASSERT_EQ(browser.ChosenPaths().size(), 2u);
    // The newer statistic stands first in the list, so it also comes first among the chosen paths.
    EXPECT_EQ(browser.ChosenPaths()[0].filename(), "M20250402-102030.sta");

    browser.List()->clearSelection();
    // The selection from before is cleared so that only the second entry, the older statistic, is
    // moved. Its file must leave the list and turn up in the archive folder, which the test does
    // not create itself.
    browser.List()->topLevelItem(1)->setSelected(true);
    browser.MoveSelected();
    EXPECT_EQ(browser.List()->topLevelItemCount(), 1);
    EXPECT_TRUE(fs::exists(data.path / "archiv" / "T20250101-000000.sta"));
    CBrowserDlg archive(data.path, data.path / "archiv", true);
    EXPECT_EQ(archive.List()->topLevelItemCount(), 1);
}

// A second start hands its file to the running program; with none running nobody answers.
TEST(BrenloWindowTest, SecondStartHandsItsFileOver)
{
    const std::string name = "brenlo-test-" + std::to_string(::getpid());
    // Nobody listens under this name yet, so sending fails within the 200 ms allowed. The process
    // number in the name keeps test runs from reaching each other.
    EXPECT_FALSE(InstanceChannel::Send(name, "/x/M1.sta", 200));
    InstanceChannel channel(name);
    std::vector<std::string> received;
    ASSERT_TRUE(channel.Listen([&received](const std::string& path) { received.push_back(path); }));
    // Written by the second thread and read by this one, hence atomic. -1 means no answer yet, 0
    // failed and 1 handed over.
    std::atomic<int> answered{-1};
    // Sending waits for the answer, and the channel answers from this thread's event loop. Called
    // from here directly, it would wait for itself.
    std::thread second([&] { answered = InstanceChannel::Send(name, "/data/stat/M1.sta", hang::kLimitMs) ? 1 : 0; });
    QElapsedTimer timer;
    timer.start();
    while (answered < 0 && timer.elapsed() < hang::kLimitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The thread uses variables of this function, so it has to end before they are read for the
    // last time and go.
    second.join();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(received, std::vector<std::string>{"/data/stat/M1.sta"});
}

// The print settings dialog saves into the settings file that the listing reads.
TEST(BrenloWindowTest, SettingsDialogSavesThePrintSettings)
{
    Folder data;
    RecordingMessageBox box;
    CMainFrame frame(data.path, data.path / "qalo.ini");
    // OnSettings returns only when its dialog is closed. The timer is therefore set first and runs
    // inside the dialog's own event loop, where it ticks the boxes and presses OK.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CEinstellungenStatistikenDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
        // The boxes are picked by their place in the dialog. The count stops the test before an
        // index could fall outside the list.
        ASSERT_EQ(boxes.size(), 13);
        boxes[1]->setChecked(true);  // compliance share
        boxes[11]->setChecked(true); // 5 % quantile
        qobject_cast<QAbstractButton*>(ControlIds::Find(dialog, 1))->click();
    });
    frame.OnSettings();
    // Read from the file into a fresh object, so the values can only come from what the dialog has
    // saved. Box 11 belongs to Print[8].
    StatisticsPrintSettings saved;
    saved.Load(data.path / "qalo.ini");
    EXPECT_TRUE(saved.ComplianceShare);
    EXPECT_TRUE(saved.Print[8]);
    EXPECT_TRUE(box.Calls().empty());
}

// The window placement is written on closing and taken back only when all six keys are there.
TEST(BrenloWindowTest, WindowPlacementKept)
{
    Folder data;
    const fs::path ini = data.path / "qalo.ini";
    {
        // The block closes and destroys the window before the file is read. The 900 set here is
        // the width found again below.
        CMainFrame frame(data.path, ini);
        frame.setGeometry(40, 50, 900, 600);
        frame.show();
        QApplication::processEvents();
        frame.close();
    }
    EXPECT_EQ(ProfileFile::GetInt(ini, "LayoutStatistikverwaltung", "showCmd", -1), 1);
    const int x2 = ProfileFile::GetInt(ini, "LayoutStatistikverwaltung", "x2", -1);
    const int x1 = ProfileFile::GetInt(ini, "LayoutStatistikverwaltung", "x1", -1);
    // Only the difference is compared, because the window system may place the window elsewhere
    // than asked.
    EXPECT_EQ(x2 - x1, 900);
    CMainFrame again(data.path, ini);
    EXPECT_EQ(again.geometry().width(), 900);

    ASSERT_TRUE(ProfileFile::DeleteKey(ini, "LayoutStatistikverwaltung", "y2"));
    // With y2 gone, five of the six keys are left, and x2 would now give a width of 500. The 1100
    // below is neither 500 nor 900, so it is the default and the rest of the placement was
    // ignored.
    ProfileFile::WriteInt(ini, "LayoutStatistikverwaltung", "x2", x1 + 500);
    CMainFrame partial(data.path, ini);
    EXPECT_EQ(partial.geometry().width(), 1100);
}

namespace {

// Returns the titles of the menu bar from left to right, with the "&" before each Alt letter, so a
// changed letter shows as well as a changed menu.
std::vector<std::string> MenuTitles(const CMainFrame& frame)
{
    std::vector<std::string> titles;
    for (const QAction* action : frame.menuBar()->actions())
        titles.push_back(action->text().toStdString());
    return titles;
}

} // namespace

// Without a statistic the frame offers opening, the settings and the info; with one, closing,
// printing, copying, exporting and the window commands. Further windows of one statistic are
// numbered, and closing the last child brings the first menus back.
TEST(BrenloWindowTest, MenusFollowTheOpenStatistics)
{
    Folder data;
    RecordingMessageBox box;
    const fs::path file = WriteMaterialFile(data.path);
    CMainFrame frame(data.path, data.path / "qalo.ini");
    frame.show();
    using Titles = std::vector<std::string>;
    EXPECT_EQ(MenuTitles(frame), (Titles{"&Datei", "&Einstellungen", "&?"}));
    // Command finds an entry by its number in the menus shown at the moment and gives null for one
    // that they do not have. The settings, 9007, belong to the first menus and disappear once a
    // statistic is open.
    EXPECT_NE(frame.Command(9007), nullptr);
    EXPECT_EQ(frame.Command(4003), nullptr);

    ASSERT_TRUE(frame.OpenFile(file));
    EXPECT_EQ(MenuTitles(frame), (Titles{"&Datei", "&Bearbeiten", "&Fenster", "&?"}));
    // The same file by a roundabout path. Compared as plain text the two paths differ, and a
    // second window would open.
    ASSERT_TRUE(frame.OpenFile(data.path / "stat" / ".." / "stat" / file.filename()));
    EXPECT_EQ(frame.MdiArea()->subWindowList().size(), 1); // open already: brought to the front
    EXPECT_EQ(frame.Command(9007), nullptr);
    ASSERT_NE(frame.Command(57648), nullptr);
    frame.Command(57648)->trigger();
    const QList<QMdiSubWindow*> subs = frame.MdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 2);
    EXPECT_EQ(subs[0]->windowTitle(), "M20250402-102030.sta:1");
    EXPECT_EQ(subs[1]->windowTitle(), "M20250402-102030.sta:2");
    auto* second = qobject_cast<CBrenloView*>(subs[1]->widget());
    ASSERT_NE(second, nullptr);
    // Both views point to one and the same document, not to two readings of the file.
    EXPECT_EQ(&second->Document(), &qobject_cast<CBrenloView*>(subs[0]->widget())->Document());
    EXPECT_EQ(second->Lines().size(), qobject_cast<CBrenloView*>(subs[0]->widget())->Lines().size());

    // The close command acts on the active child, so the second one is made active first.
    frame.MdiArea()->setActiveSubWindow(subs[1]);
    frame.Command(57602)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(frame.MdiArea()->subWindowList().size(), 1);
    // With one window left the ":1" goes from its title again.
    EXPECT_EQ(frame.MdiArea()->subWindowList()[0]->windowTitle(), "M20250402-102030.sta");
    frame.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_EQ(MenuTitles(frame), (Titles{"&Datei", "&Einstellungen", "&?"}));

    frame.Command(57664)->trigger();
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].caption, "Info");
    EXPECT_EQ(box.Calls()[0].text, "qalo - Statistic Modul");
}

// The shipped English file covers the statistics program's menus and windows: shown once in
// German and once in English, no English text stays German or shows "#" + German, and the file
// gains no entry.
TEST(BrenloWindowTest, ShippedEnglishFileCoversTheWindows)
{
    const fs::path shipped = fs::path(QALO_TEST_DATA).parent_path().parent_path() / "lang" / "QaloLang-en.txt";
    // This check and those that follow live outside the loop, since their results are gathered
    // over both languages and read only after it.
    ShownTextsCheck check(shipped);
    // Each window's Alt letters and Tab order, in both languages too.
    MnemonicCheck letters;
    // Every key with every modifier on each kind of input, once a window.
    KeyTableCheck keys;
    TabOrderCheck tabs;
    // Ctrl+Tab from every kind of input of each page.
    PageKeysCheck pages;
    // The checks are passed on to the first one, which hands them each window it takes. They run
    // in the order in which they are added.
    check.AlsoTake(letters);
    check.AlsoTake(tabs);
    check.AlsoTake(pages);
    check.CheckUnitsAndDecimals();
    // Every word shown is in the window's language.
    ShownWordCheck words(shipped);
    ShownWordsInWindows wordsShown(words);
    check.AlsoTake(wordsShown);
    // Last: the keys move the keyboard, which the other checks read as the window opens.
    check.AlsoTake(keys);
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        Folder data;
        RecordingMessageBox box;
        LanguageTestFolder language;
        // The program works on a copy in the test's own folder, so an entry added on the way would
        // not change the shipped file.
        fs::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        const bool english = !Language().IsGerman();
        // Kept from before the first window, to be compared with the file after the last one.
        const std::string before = language.Read("en");
        const fs::path file = WriteMaterialFile(data.path);
        words.AllowData(file.string() + "|" + file.filename().string());
        {
            std::string bytes;
            // The content of each file in the data folder may appear in the windows as it is. It
            // is turned from code page 1252 into UTF-8, the form in which shown texts are
            // compared; otherwise names and numbers of the statistic would count as untranslated.
            for (const auto& entry : fs::recursive_directory_iterator(data.path))
                if (entry.is_regular_file() && FileIo::ReadAll(entry.path(), bytes)) {
                    check.AllowData(Cp1252ToUtf8(bytes));
                    words.AllowData(Cp1252ToUtf8(bytes));
                }
            check.AllowData(data.path.string());
            words.AllowData(data.path.string());
            CMainFrame frame(data.path, data.path / "qalo.ini");
            frame.show();
            using Titles = std::vector<std::string>;
            if (english) {
                EXPECT_EQ(MenuTitles(frame), (Titles{"&File", "&Settings", "&?"}));
                EXPECT_EQ(frame.Command(9007)->text(), "Settings for s&tatistics");
                // Its own entries, not those of the other programs' menus of the same numbers.
                EXPECT_EQ(frame.Command(57664)->text(), "&Info");
            }
            // Taken before a file is opened, because the first menus are replaced as soon as a
            // statistic is shown.
            check.Take("main window", &frame);
            ASSERT_TRUE(frame.OpenFile(file));
            CBrenloView* view = frame.ActiveView();
            ASSERT_NE(view, nullptr);
            if (english) {
                EXPECT_EQ(MenuTitles(frame), (Titles{"&File", "&Edit", "&Window", "&?"}));
                EXPECT_EQ(frame.Command(4002)->text(), "&Copy data");
                EXPECT_EQ(frame.Command(57664)->text(), "&Info");
                EXPECT_EQ(view->Tabs()->tabText(0).trimmed(), "Table");
            }
            check.Take("statistic", &frame);
            frame.Command(57664)->trigger();
            ASSERT_EQ(box.Calls().size(), 1u);
            EXPECT_EQ(box.Calls()[0].text, english ? "qalo - Statistics module" : "qalo - Statistic Modul");
            CBrowserDlg browser(data.path, data.path / "archiv", false);
            // The two dialogs differ only in the last argument, but they are checked apart because
            // each has texts of its own mode.
            CBrowserDlg archive(data.path, data.path / "archiv", true);
            CEinstellungenStatistikenDlg settings(&frame);
            const std::pair<const char*, QDialog*> dialogs[] = {
                {"browser", &browser}, {"archive", &archive}, {"settings", &settings}};
            check.TakeEach(dialogs);
        }
        // Compared after the block, when the windows are gone, so entries added while they close
        // are seen too.
        const std::string changes = language.ChangesSince(before);
        EXPECT_TRUE(changes.empty()) << changes;
    }
    const std::string faults = check.Faults();
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_TRUE(letters.Faults().empty()) << "Alt letters shared:\n" << letters.Faults();
    // An empty list of faults means little if nothing was checked, so at least one input must have
    // been seen, and below at least one set of pages.
    EXPECT_GT(keys.Inputs(), 0);
    EXPECT_TRUE(keys.Faults().empty()) << "Keys:\n" << keys.Faults();
    EXPECT_TRUE(tabs.Faults().empty()) << "Tab order:\n" << tabs.Faults();
    EXPECT_GT(pages.TabWidgets(), 0);
    EXPECT_TRUE(pages.Faults().empty()) << "Pages by Ctrl+Tab:\n" << pages.Faults();
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}

namespace {

// Draws as the screen or a printer does and notes each text with its width and its cell's.
class HeadTextsDevice : public QtDeviceContext
{
public:
    using QtDeviceContext::QtDeviceContext;
    // One text as drawn: its width in the font set at that moment, the width of its cell and the
    // height of the font.
    struct Drawn
    {
        std::string text;
        int width;
        int room;
        int fontHeight;
    };
    std::vector<Drawn> drawn;

protected:
    // Measures before drawing, while the font chosen for this text is still set, so a head that
    // was made smaller is noted at its smaller size. The call then goes on to the base class and
    // draws as usual.
    void DoDrawText(const DrawTextCall& call) override
    {
        drawn.push_back({call.text, GetTextExtent(call.text).cx, call.rect.right - call.rect.left, GetFont().height});
        QtDeviceContext::DoDrawText(call);
    }
};

} // namespace

// Every head of a listing with all its columns shows whole in its cell, on the screen and in
// print, in German and English: a head too wide for its column ("empfindlichkeits-" in the
// alkali column) is drawn smaller, the others in the listing's head font.
TEST(BrenloWindowTest, HeadTextsFitTheirCells)
{
    const fs::path shipped = fs::path(QALO_TEST_DATA).parent_path().parent_path() / "lang" / "QaloLang-en.txt";
    // Eight sieves, petrography, two materials and "E III" for the alkali column put all kinds of
    // columns into one listing. The second material has a long name that needs more than one head
    // row.
    const CStatistik statistik =
        Parsed({"TYP=M", "SIEBTURM=0.063;0.25;1;2;4;8;16;31.5", "IS_NOETIG_VA_PETRO=1", "IS_NOETIG_VA_RCZUS=1",
                "VA_RCZUS_MATERIALIEN=Beton@Ziegel, Klinker und Steinzeug@",
                "VERSUCH={1;01.03.2025;Trocken;n;m;1;E III}{90;80;70;60;50;40;30;20}{}{}{}"});
    struct Case
    {
        const char* language;
        bool print;
        const char* alkaliHead;
    };
    const Case cases[] = {
        {"de", false, "empfindlichkeits-"},
        {"en", false, "susceptibility"},
        {"de", true, "empfindlichkeits-"},
        {"en", true, "susceptibility"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.print ? " print" : " screen"));
        LanguageTestFolder language;
        fs::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = c.language;
        StatTabelle table;
        // With true the columns without values are there as well, so their heads are checked too.
        table.Build(statistik, 28000, StatMasse(), true);
        ASSERT_TRUE(table.block.alkali);

        // Print is tried on an A4 sheet at 150 dpi in hundredths of a millimetre, the screen on a
        // strip in pixels. Three rows of 30 fit into its height of 100.
        QImage image = c.print ? QtDeviceContext::MakeA4Image(150) : QtDeviceContext::MakeImage(3000, 100);
        HeadTextsDevice dc(image, c.print ? MapMode::HiMetric : MapMode::Text);
        StatZeichner z;
        z.SetPositions(table);
        z.SetPrintMode(c.print);
        Font font;
        if (c.print) {
            // In hundredths of a millimetre 250 is 2.5 mm. On the screen the height comes from the
            // application's own font, in pixels.
            font.height = 250;
            font.faceName = "Arial";
        } else {
            font.height = QFontMetrics(QApplication::font()).height();
            font.faceName = QApplication::font().family().toStdString();
        }
        z.SetFonts(font, font);
        // In print y grows upwards, so the rows go down in steps of -400. On the screen they go
        // down in steps of 30.
        const int rowHeight = c.print ? -400 : 30;
        for (int h = 0; h < 3; ++h) {
            const Rect row{0, h * rowHeight, 28000, (h + 1) * rowHeight};
            // The method counts head rows from 1, the table keeps them from 0. The last argument
            // is null because no text is exported.
            z.DrawHeadRow(&dc, row, h + 1, table.heads[static_cast<std::size_t>(h)], nullptr);
        }

        bool alkali = false;
        bool fullSize = false;
        for (const HeadTextsDevice::Drawn& d : dc.drawn) {
            EXPECT_LE(d.width, d.room) << d.text;
            alkali = alkali || d.text == c.alkaliHead;
            // The width check alone would also hold if all heads were drawn tiny. A "[%]" in the
            // full height shows that the heads that fit keep the listing's font.
            fullSize = fullSize || (d.text == "[%]" && d.fontHeight == font.height);
        }
        EXPECT_TRUE(alkali);
        EXPECT_TRUE(fullSize);
    }
}

// Browser rows: light yellow when selected, white otherwise, and an empty cell greyed in the
// tone of its row.
TEST(BrenloWindowTest, BrowserRowsShowSelectionAndEmptyCells)
{
    Folder data;
    WriteMaterialFile(data.path);
    ASSERT_TRUE(FileIo::WriteAll(data.path / "stat" / "T20250101-000000.sta",
                                 "BROWSERINFO=T|20250101|20250101-20250131||2025-01-01 00:00||||\r\nDATA_START\r\n"
                                 "TYP=T\r\nDATA_STOP\r\n"));
    CBrowserDlg browser(data.path, data.path / "archiv", false);
    // Wide enough for all columns to lie inside the picture, as the colours are read from it at
    // the column positions.
    browser.resize(2400, 500);
    browser.show();
    QTreeWidget* list = browser.List();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    QTreeWidgetItem* period = list->topLevelItem(1); // the older one, below
    ASSERT_EQ(period->text(1).toStdString(), "Tag/Zeitraum");
    // Selecting the older entry leaves the material row unselected, so one picture shows both
    // kinds of row.
    period->setSelected(true);
    QApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    if (const QString shots = qEnvironmentVariable("BRENLO_SCREENSHOTS"); !shots.isEmpty()) {
        browser.resize(1000, 300);
        QApplication::processEvents();
        browser.grab().save(shots + "/brenlo-browser.png");
    }
    // Reads the colour dx pixels right of the column's left edge, at half the height of the row.
    // The check before it tells a column outside the picture from a wrong colour.
    const auto colourAt = [&](QTreeWidgetItem* item, int column, int dx) {
        const QRect row = list->visualItemRect(item);
        EXPECT_LT(list->header()->sectionViewportPosition(column) + dx, image.width());
        return image.pixelColor(list->header()->sectionViewportPosition(column) + dx, row.center().y());
    };
    QTreeWidgetItem* material = list->topLevelItem(0);
    // The cells used below must really be filled or empty, or the colours would prove nothing.
    ASSERT_FALSE(material->text(1).isEmpty());
    ASSERT_TRUE(material->text(9).isEmpty());
    ASSERT_TRUE(period->text(5).isEmpty());
    struct Case
    {
        const char* what;
        QTreeWidgetItem* item;
        int column;
        int dx;
        QColor expected;
    };
    // The grey of an empty cell starts inside it: its first pixel, dx 0, still has the row's
    // colour and dx 4 is grey. In a filled cell dx 1 lies before the text, where no letter covers
    // the background.
    const Case cases[] = {
        {"selected row, text cell margin", period, 1, 1, BrowserRowDelegate::RowColor(true)},
        {"selected row, empty cell", period, 5, 4, BrowserRowDelegate::EmptyCellColor(true)},
        {"selected row, empty cell's first pixel", period, 5, 0, BrowserRowDelegate::RowColor(true)},
        {"other row, text cell margin", material, 1, 1, BrowserRowDelegate::RowColor(false)},
        {"other row, empty cell", material, 9, 4, BrowserRowDelegate::EmptyCellColor(false)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourAt(c.item, c.column, c.dx), c.expected) << c.what;
    // The loop compares the picture with the delegate's own colours. These two lines fix what
    // those colours are.
    EXPECT_EQ(BrowserRowDelegate::RowColor(true), QColor(255, 255, 127));
    EXPECT_EQ(BrowserRowDelegate::EmptyCellColor(false), QColor(243, 243, 243));
}

// Saved widths: a column saved as 0 or 2 comes back as a strip 4 pixels wide that can be
// dragged open again; a column without a saved width keeps its default, the path column none.
TEST(BrenloWindowTest, BrowserColumnWidthsFromTheSettings)
{
    Folder data;
    const fs::path ini = data.path / "qalo.ini";
    // The widths are saved in column order, here for the first three only: 120, then 0 and 2,
    // which are both too narrow to take hold of.
    ProfileFile::WriteString(ini, "LayoutStatistikBrowser", "Spaltenbreiten", "120;0;2;");
    {
        // The settings file is handed over so that the dialog reads the widths from it. It writes
        // them back when it is closed at the end of the block.
        CBrowserDlg browser(data.path, data.path / "archiv", false, nullptr, ini);
        QTreeWidget* list = browser.List();
        EXPECT_EQ(list->columnWidth(0), 120);
        for (int column : {1, 2}) {
            EXPECT_FALSE(list->isColumnHidden(column)) << column;
            EXPECT_EQ(list->columnWidth(column), 4) << column;
        }
        EXPECT_FALSE(list->isColumnHidden(3));
        EXPECT_GT(list->columnWidth(3), 4);
        EXPECT_TRUE(list->isColumnHidden(10));
        list->setColumnWidth(1, 60); // dragged open
    }
    const std::string saved = ProfileFile::GetString(ini, "LayoutStatistikBrowser", "Spaltenbreiten", "");
    // Column 1 is saved with the 60 it was dragged to. Column 2, which nobody touched, is saved
    // with the 4 pixels it was shown at and not with its old 2.
    EXPECT_EQ(saved.rfind("120;60;4;", 0), 0u) << saved;
    EXPECT_EQ(saved.substr(saved.size() - 3), ";0;") << saved; // the path column, still unset
}

// "Symbole anordnen": the minimised child windows in a row along the bottom edge, the others
// where they are.
TEST(BrenloWindowTest, ArrangeIconsLinesUpMinimisedWindows)
{
    Folder data;
    RecordingMessageBox box;
    const fs::path file = WriteMaterialFile(data.path);
    CMainFrame frame(data.path, data.path / "qalo.ini");
    frame.resize(1000, 700);
    frame.show();
    ASSERT_TRUE(frame.OpenFile(file));
    frame.OnNewWindow();
    frame.OnNewWindow();
    QApplication::processEvents();
    const QList<QMdiSubWindow*> subs = frame.MdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 3);
    // Brought to its normal state first, so that the size and place given next apply to it.
    subs[2]->showNormal();
    subs[2]->setGeometry(100, 50, 300, 200);
    subs[0]->showMinimized();
    subs[1]->showMinimized();
    // Moved away from the bottom edge, so that the command has something to put in order.
    subs[0]->move(300, 10);
    QApplication::processEvents();
    frame.Command(57649)->trigger();
    const int bottom = frame.MdiArea()->viewport()->height();
    // QRect counts its bottom edge as the last row inside, so one is added to compare it with the
    // height of the area.
    EXPECT_EQ(subs[0]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(subs[0]->x(), 0);
    EXPECT_EQ(subs[1]->geometry().bottom() + 1, bottom);
    // The second window stands directly to the right of the first, without a gap or overlap.
    EXPECT_EQ(subs[1]->x(), subs[0]->width());
    EXPECT_EQ(subs[2]->geometry(), QRect(100, 50, 300, 200));
}

// The printer set-up of the program turns the sheets of every statistic; a page range prints
// those pages only, each still counted among all pages.
TEST(BrenloWindowTest, PrinterSetUpAndPageRangeOfAStatistic)
{
    Folder data;
    RecordingMessageBox box;
    const fs::path file = WriteMaterialFile(data.path);
    CMainFrame frame(data.path, data.path / "qalo.ini");
    ASSERT_TRUE(frame.OpenFile(file));
    CBrenloView* view = frame.ActiveView();
    ASSERT_NE(view, nullptr);

    // One printer serves all views of the program. What is set here holds for every later print
    // until it is changed.
    QPrinter& printer = CBrenloView::Printer();
    const fs::path pdf = data.path / "quer.pdf";
    PagePrinter::SetUpPdf(printer, QString::fromStdString(pdf.string()));
    QApplication::processEvents();
    QAction* setUp = frame.Command(57606);
    ASSERT_NE(setUp, nullptr);
    ASSERT_TRUE(setUp->isEnabled());
    // The command waits in the dialog until it is closed. The clicks are therefore queued first:
    // landscape, then OK.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CPageSetupDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        qobject_cast<QAbstractButton*>(ControlIds::Find(dialog, CPageSetupDlg::IdLandscape))->click();
        qobject_cast<QAbstractButton*>(ControlIds::Find(dialog, IDOK))->click();
    });
    setUp->trigger();
    ASSERT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // 30 tests: a first block of all 30 tests, an empty last block with the statistics rows,
    // and the chart.
    const int count = view->LayOutPrint(QtDeviceContext::CapsOf(printer));
    ASSERT_EQ(count, 3);
    EXPECT_GT(view->PrintLayout().size(), 0u);
    // Pages count from 1 and both ends are included, so 2 to 3 prints two of the three.
    ASSERT_TRUE(view->PrintPages(printer, 2, 3));
    const std::string info = pdf_text::Shell("pdfinfo '" + pdf.string() + "'");
    // An A4 sheet is 595 points wide and 842 high, so the larger number in front means that it
    // lies on its side.
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info; // landscape, as set up
    const std::vector<std::string> pages = pdf_text::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    // The first sheet in the file is page 2 of the statistic. It keeps that number and the full
    // count of 3, though the file has only two pages.
    EXPECT_NE(pages[0].find("Seite 2 von 3"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Mittelwert:"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("Seite 3 von 3"), std::string::npos) << pages[1];
    EXPECT_TRUE(box.Calls().empty());

    // Pages the statistic does not have: told, nothing printed.
    EXPECT_FALSE(view->PrintPages(printer, 4, 9));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text.rfind("Die Statistik kann nicht gedruckt werden:\n", 0), 0u) << box.Calls()[0].text;
    printer.setPageOrientation(QPageLayout::Portrait); // the program's printer outlives the test
}
