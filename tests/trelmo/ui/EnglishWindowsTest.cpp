// The main program in English, on a copy of the sample data: its window, menus, dialogs and
// every test-part editor are opened once in German and once in English with the shipped
// language file. In English no text may stay German or show "#" + German, and the file beside the
// program gains no entry. A failure lists the texts to give an id and an English entry.
#include "common/LanguageGlobals.h"
#include "common/RtfToHtml.h"
#include "common/Translate.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/ui/EditRecentListDlg.h"
#include "common/ui/EinstellungenStatistikenDlg.h"
#include "common/ui/HilfeDlg.h"
#include "common/ui/MomentBitteDlg.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/Splash.h"
#include "common/ui/StatusSortierungDlg.h"
#include "common/ui/VersionsUndSystemDatenDlg.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/KeyTableCheck.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/PageKeysCheck.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/ShownWordsInWindows.h"
#include "tests/support/TabOrderCheck.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "tests/trelmo/ui/SampleEditors.h"
#include "trelmo/editors/ZusammRecycDBKGModel.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/ArchiveOffer.h"
#include "trelmo/ui/AboutDlg.h"
#include "trelmo/ui/ArchivierenDlg.h"
#include "trelmo/ui/ArchivierungsProtokollDlg.h"
#include "trelmo/ui/ButtonListbox.h"
#include "trelmo/ui/DEBUGDlg.h"
#include "trelmo/ui/DearchivierenDlg.h"
#include "trelmo/ui/DearchivierungsProtokollDlg.h"
#include "trelmo/ui/DublizierenDlg.h"
#include "trelmo/ui/EinstellungenAllgDlg.h"
#include "trelmo/ui/EinstellungenDlg.h"
#include "trelmo/ui/ImportStatistikDlg.h"
#include "trelmo/ui/KWwaehlenDlg.h"
#include "trelmo/ui/KundeNeuAendernDlg.h"
#include "trelmo/ui/KundenVerwaltungDlg.h"
#include "trelmo/ui/LockHinweisDlg.h"
#include "trelmo/ui/NeuDlg.h"
#include "trelmo/ui/StatistikDlg.h"
#include "trelmo/ui/TestPartDispatch.h"
#include "trelmo/ui/WerkauswahlDlg.h"
#include "trelmo/ui/ZelkungsverwaltungDlg.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

class EnglishWindowsTest : public SampleDataWindowTest
{
protected:
    void SetUp() override
    {
        SampleDataWindowTest::SetUp();
        IMessageBoxHandler::Install(&m_messages);
    }
    void TearDown() override
    {
        SampleDataWindowTest::TearDown();
        IMessageBoxHandler::Install(nullptr);
    }

    static fs::path Shipped() { return SourceRoot() / "lang" / "QaloLang-en.txt"; }

    // The texts of the sample data and the folders: the same in every language. So are the
    // symbols of the editors and the paper names of the page set-up. The words the program
    // stores itself (built-in definitions, preset rows) are no data.
    void AllowSampleData(ShownTextsCheck& check, ShownWordCheck& words) const
    {
        check.AllowData(m_data.string());
        words.AllowData(m_data.string());
        for (const char* symbol : {"Ctc", "Ctr", "ρrd", "Letter / ANSI A", "Legal", "archiv"}) {
            check.Allow(QString::fromUtf8(symbol));
            words.AllowData(symbol);
        }
        for (const char* symbol : {"Co", "ρw"})
            words.AllowNeutral(symbol);
        words.AllowData(m_app.Folder().string());
        for (const auto& entry : fs::recursive_directory_iterator(m_data)) {
            std::string bytes;
            if (!entry.is_regular_file() || entry.file_size() > 4000000 || !FileIo::ReadAll(entry.path(), bytes))
                continue;
            // A record keeps the line breaks of a text as "#CRLF#".
            std::string text = Cp1252ToUtf8(bytes);
            for (std::size_t at = text.find("#CRLF#"); at != std::string::npos; at = text.find("#CRLF#", at))
                text.replace(at, 6, "\n");
            check.AllowData(text);
            words.AllowData(text);
        }
        // The help window shows the help file of its language, shipped prose of its own that the
        // language file does not hold.
        for (const char* topic : {"tipps_und_tricks.rtf", "tipps_und_tricks-en.rtf", "backup.rtf", "backup-en.rtf"}) {
            std::string rtf;
            if (!FileIo::ReadAll(SourceRoot() / "trelmo" / "hlp" / topic, rtf))
                continue;
            QTextDocument help;
            help.setHtml(QString::fromStdString(RtfToHtml(Cp1252::ToUtf8(rtf))));
            words.AllowData(help.toPlainText().toStdString());
        }
        AddBuiltInProgramWords(words);
        ZusammRecycDBKGModel composition;
        composition.Load(CVersuch());
        for (const std::string& name : composition.Names)
            words.ProgramWord(name);
    }

    // Every text the windows showed is in their language.
    static void ExpectWordsOfTheirLanguage(const ShownWordCheck& words, const std::string& name)
    {
        EXPECT_EQ(words.Faults(), "") << name << ": texts not in the window's language";
    }

    // Runs `pass` with the main window open, once in German and once in English; in English the
    // shipped file must stay as it is.
    void InBothLanguages(const std::function<void(CMainFrame&)>& pass)
    {
        for (const char* code : {"de", "en"}) {
            SCOPED_TRACE(code);
            LanguageTestFolder language;
            fs::copy_file(Shipped(), language.FileOf("en"));
            const std::string before = language.Read("en");
            Language().LanguageCode = code;
            m_app.App().WriteProfileString("General", "LangCode", code);
            pass(OpenWindow());
            const std::string changes = language.ChangesSince(before);
            EXPECT_TRUE(changes.empty()) << changes;
            m_frame.reset();
            m_doc.reset();
        }
    }

    RecordingMessageBox m_messages;
};

} // namespace

TEST_F(EnglishWindowsTest, MainWindowMenusAndDialogs)
{
    m_app.SetPermission(false, true);
    ShownTextsCheck check(Shipped());
    // Each window's Alt letters and Tab order, in both languages too.
    MnemonicCheck letters;
    // Every key with every modifier on each kind of input, once a window.
    KeyTableCheck keys;
    TabOrderCheck tabs;
    check.AlsoTake(letters);
    check.AlsoTake(tabs);
    check.CheckUnitsAndDecimals();
    // Every word shown is in the window's language.
    ShownWordCheck words(Shipped());
    ShownWordsInWindows wordsShown(words);
    check.AlsoTake(wordsShown);
    // Last: the keys move the keyboard, which the other checks read as the window opens.
    check.AlsoTake(keys);
    AllowSampleData(check, words);
    InBothLanguages([&](CMainFrame& frame) {
        if (!Language().IsGerman()) {
            frame.SwitchLanguage("de");
            frame.SwitchLanguage("en");
            EXPECT_EQ(frame.menuBar()->actions()[0]->text(), "&File");
        }
        SelectNumber("12-3-25004");
        Settle();
        check.Take("main window", &frame);
        // The menu of the bars (a right click beside them) names the tool bar.
        const std::unique_ptr<QMenu> bars(frame.createPopupMenu());
        ASSERT_NE(bars, nullptr);
        ASSERT_FALSE(bars->actions().isEmpty());
        check.Take("bars menu", bars.get());

        std::vector<std::pair<std::string, std::unique_ptr<QDialog>>> dialogs;
        const auto add = [&](const char* name, QDialog* dialog) { dialogs.emplace_back(name, dialog); };
        add("about", new CAboutDlg);
        add("customer", new CKundeNeuAendernDlg);
        add("customers", new CKundenVerwaltungDlg(m_data, "12", "3"));
        add("lock", new CLockHinweisDlg);
        add("recent list", new CEditRecentListDlg);
        add("status order", new CStatusSortierungDlg);
        auto* materialStatistics = new CStatistikDlg(m_data);
        materialStatistics->Model().MaterialMode = true;
        add("material statistics", materialStatistics);
        add("statistics", new CStatistikDlg(m_data));
        add("week", new CKWwaehlenDlg(CivilDate{2025, 1, 2}, CivilDate{2025, 3, 1}));
        add("mixes", new CZelkungsverwaltungDlg(m_data, m_data / "archiv"));
        add("archived mixes", new CZelkungsverwaltungDlg(m_data, m_data / "archiv", true));
        add("versions", new CVersionsUndSystemDatenDlg(m_app.Folder().string(), m_data.string()));
        add("archiving",
            new CArchivierenDlg("archiv", {{"2025", "  2025", 1, true}, {"202503", "     03/2025", 1, false}}));
        add("archiving log",
            new CArchivierungsProtokollDlg(" 03/2025    | " + TranslatedText(6000, "ja") + "\r\n", true));
        add("dearchiving", new CDearchivierenDlg("archiv", ArchiveOffer::ForDearchiving({"202503"})));
        add("dearchiving log", new CDearchivierungsProtokollDlg(" 03/2025    | 2               | 0\r\n"));
        add("statistics import", new CImportStatistikDlg(1, 2));
        add("general settings", new CEinstellungenAllgDlg(m_app.App().Settings));
        add("settings", new CEinstellungenDlg);
        add("statistics settings", new CEinstellungenStatistikenDlg);
        add("help", new CHilfeDlg);
        add("please wait", new CMomentBitteDlg);
        add("plants", new CWerkauswahlDlg(m_app.Folder()));
        CVersuch fresh;
        add("new test", new CNeuDlg(fresh, m_data));
        add("duplicate", new CDublizierenDlg(*View().GetSelectedRecord()));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        add("page setup", new CPageSetupDlg(printer));
        add("splash", new CSplash);
        add("record fields", new CDEBUGDlg);
        for (auto& [name, dialog] : dialogs) {
            dialog->show();
            Settle();
            check.Take(name, dialog.get());
            dialog->hide();
        }
        // The new test's list of the built-in railway definitions, as its choice shows it.
        CNeuDlg railway(fresh, m_data);
        railway.show();
        Settle();
        railway.ShowList(1);
        Settle();
        check.Take("new test, railway material", &railway);
        railway.hide();
    });
    const std::string faults = check.Faults();
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_TRUE(letters.Faults().empty()) << "Alt letters shared:\n" << letters.Faults();
    EXPECT_GT(keys.Inputs(), 0);
    EXPECT_TRUE(keys.Faults().empty()) << "Keys:\n" << keys.Faults();
    EXPECT_TRUE(tabs.Faults().empty()) << "Tab order:\n" << tabs.Faults();
    ExpectWordsOfTheirLanguage(words, "trelmo windows");
}

// The test-part list beside the records is narrow: each name, of ordinary aggregates and of
// railway ballast, fits its row in both languages instead of being cut.
TEST_F(EnglishWindowsTest, TestPartNamesFitTheirRows)
{
    InBothLanguages([&](CMainFrame&) {
        CButtonListbox* list = View().TestParts();
        ASSERT_NE(list, nullptr);
        for (bool railway : {false, true}) {
            list->SetRailwayMode(railway);
            Settle();
            ASSERT_GT(list->count(), 5);
            for (int row = 0; row < list->count(); ++row) {
                const QString name = list->item(row)->text();
                const int room = list->visualItemRect(list->item(row)).width() - CButtonListbox::kTextIndent;
                EXPECT_LE(QFontMetricsF(list->font()).horizontalAdvance(name), room) << name.toStdString();
            }
        }
    });
}

// Every editor the sample data opens, as the test-part list opens it.
TEST_F(EnglishWindowsTest, EveryTestPartEditor)
{
    m_app.SetPermission(true, true);
    ShownTextsCheck check(Shipped());
    // Each window's Alt letters and Tab order, in both languages too.
    MnemonicCheck letters;
    // Every key with every modifier on each kind of input, once a window.
    KeyTableCheck keys;
    TabOrderCheck tabs;
    // Ctrl+Tab from every kind of input of each page of the sheets.
    PageKeysCheck pages;
    check.AlsoTake(letters);
    check.AlsoTake(tabs);
    check.AlsoTake(pages);
    check.CheckUnitsAndDecimals();
    // Every word shown is in the window's language.
    ShownWordCheck words(Shipped());
    ShownWordsInWindows wordsShown(words);
    check.AlsoTake(wordsShown);
    // Last: the keys move the keyboard, which the other checks read as the window opens.
    check.AlsoTake(keys);
    AllowSampleData(check, words);
    InBothLanguages([&](CMainFrame&) {
        CTestPartDispatch* dispatch = View().findChild<CTestPartDispatch*>();
        ASSERT_NE(dispatch, nullptr);
        for (const SampleEditor& editor : SampleEditors()) {
            const std::string name = std::string(editor.key) + " " + editor.number;
            SCOPED_TRACE(name);
            SelectNumber(editor.number);
            EXPECT_TRUE(OpenEditor(
                *dispatch, editor, [&](QDialog& dialog) { check.Take(name, &dialog); },
                [&](QDialog& choice) { check.Take(name + " choice", &choice); }));
        }
    });
    const std::string faults = check.Faults();
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_TRUE(letters.Faults().empty()) << "Alt letters shared:\n" << letters.Faults();
    EXPECT_GT(keys.Inputs(), 0);
    EXPECT_TRUE(keys.Faults().empty()) << "Keys:\n" << keys.Faults();
    EXPECT_TRUE(tabs.Faults().empty()) << "Tab order:\n" << tabs.Faults();
    EXPECT_GT(pages.TabWidgets(), 0);
    EXPECT_TRUE(pages.Faults().empty()) << "Pages by Ctrl+Tab:\n" << pages.Faults();
    ExpectWordsOfTheirLanguage(words, "trelmo editors");
}
