// The sieve analysis's windows on records of the sample data folder: the pages show what the
// computation gives, an edit reaches the record and the transfer file, the options are kept,
// and a typed mass that is no number is refused with a message.
#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/ui/CommandIds.h"
#include "common/ui/ControlIds.h"
#include "common/ui/CopyDataReceiver.h"
#include "common/ui/DialogTools.h"
#include "common/ui/QtMessageBoxHandler.h"
#include "grano/DrySievingModel.h"
#include "grano/GranoSession.h"
#include "grano/PrintKeyChoice.h"
#include "grano/ValuesPageModel.h"
#include "grano/ui/Eing2StufDlg.h"
#include "grano/ui/Eing3SiebDlg.h"
#include "grano/ui/EntryGridDlg.h"
#include "grano/ui/FooApp.h"
#include "grano/ui/GranoView.h"
#include "grano/ui/KennwerteDruckDlg.h"
#include "grano/ui/KennwerteListCtrl.h"
#include "grano/ui/MainFrame.h"
#include "grano/ui/OptionenDlg.h"
#include "grano/ui/PropPage1.h"
#include "grano/ui/PropPage2.h"
#include "grano/ui/PropPage4.h"
#include "grano/ui/PropPageNass.h"
#include "grano/ui/SmileyListCtrl.h"
#include "grano/ui/Spalten4Dlg.h"
#include "grano/ui/VseDlg.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/HangLimit.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "tests/support/KeyTableCheck.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/PageKeysCheck.h"
#include "tests/support/ShownWordsInWindows.h"
#include "tests/support/TabOrderCheck.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UserInput.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/SiebTransferFile.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <functional>
#include <thread>
#include <unistd.h>

#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::vector<CVersuch>& SampleRecords()
{
    static std::vector<CVersuch> records;
    if (records.empty()) {
        std::string error;
        LoadTestDatabase(records, SampleDataFolder(), &error);
    }
    return records;
}

// The sample record of that material, handed over as the main program does it.
struct HandedOver
{
    HandedOver(const std::string& material, bool writable = true, bool typed = true) : folder("grano-ui")
    {
        for (const CVersuch& r : SampleRecords()) {
            if (r.GetFieldPart(Fld::MaterialLine, 0).find(material) != std::string::npos
                || std::string(r.GetField(Fld::MaterialLine)).find(material) != std::string::npos) {
                record = r;
                break;
            }
        }
        // Masses typed in, not taken from a special entry.
        if (typed)
            record.SetFieldPart(Fld::SievingResults, SieveRes::Method, "");
        path = folder / SiebTransferFile::FileName;
        SiebTransferFile::WriteHandOver(path, record, writable);
        session.SetTransferPath("\"" + path.string() + "\"");
        std::string message;
        read = session.ReadTransferFile(message);
    }
    CVersuch HandedBack() const
    {
        CVersuch back = record;
        SiebTransferFile::ReadHandBack(path, back);
        return back;
    }

    TestFolder folder;
    CVersuch record;
    fs::path path;
    GranoSession session;
    bool read = false;
};

// Typed as a user does (the edit counts as changed by hand), then left.
void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
    emit edit->editingFinished();
}

// The menu opened and the command's item clicked with the mouse.
void MenuByMouse(CMainFrame& frame, int command)
{
    QAction* item = CommandIds::Find(frame.menuBar(), command);
    ASSERT_NE(item, nullptr) << command;
    MenuItemByMouse(frame.menuBar(), item);
}

QString Cell(QWidget* page, int id)
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(page, id));
    return edit ? edit->text() : QStringLiteral("<none>");
}

} // namespace

TEST(GranoWindow, DryPageShowsTheSievingAndAnEditReachesTheTransferFile)
{
    RecordingMessageBox messages;
    HandedOver h("Frostschutzgemisch 0/32");
    ASSERT_TRUE(h.read);
    ASSERT_TRUE(h.session.IsDrySieving);
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    CGranoView* view = frame.View();
    EXPECT_EQ(view->Tabs()->currentIndex(), 0);
    CPropPage1* page = view->DryPage();
    SievingPageModel& model = page->Model();
    ASSERT_EQ(model.RowCount, 9); // eight sieves and the pan
    // Opening a saved sieving changes nothing that closing would ask about.
    EXPECT_FALSE(view->HasUnsavedChanges()) << model.InputSnapshot << "\n" << model.BuildInputSnapshot();

    // What the table shows is what the sieving computed.
    for (int r = 0; r < model.RowCount; ++r) {
        EXPECT_EQ(page->CellText(1, r).toStdString(), model.Sieving().GetCell(CSiebung::PctColumn, r)) << r;
        if (r < model.RowCount - 1) {
            EXPECT_EQ(page->CellText(2, r).toStdString(), model.Sieving().GetCell(CSiebung::PassingColumn, r)) << r;
        }
    }
    EXPECT_EQ(page->CellText(2, model.RowCount - 1), QStringLiteral("--"));
    EXPECT_EQ(Cell(page, 1020).toStdString(), model.Sieving().SumText);
    EXPECT_EQ(page->CellText(0, model.RowCount).toStdString(), model.Sieving().TotalText); // the sum row

    // A new mass on the 16 mm sieve reaches the sum, the record and, saved, the transfer file.
    const double before = std::stod(Cell(page, 1020).toStdString());
    ASSERT_EQ(page->MassField(2)->text(), QStringLiteral("741.7"));
    ASSERT_FALSE(page->MassField(2)->isReadOnly());
    Type(page->MassField(2), QStringLiteral("841,7"));
    EXPECT_EQ(page->MassField(2)->text(), QStringLiteral("841.7"));
    EXPECT_NEAR(std::stod(Cell(page, 1020).toStdString()), before + 100.0, 0.05);
    EXPECT_TRUE(view->HasUnsavedChanges());
    ASSERT_TRUE(view->OnSave());
    EXPECT_FALSE(view->HasUnsavedChanges());
    const CVersuch back = h.HandedBack();
    EXPECT_EQ(CStringTool::GetField(back.GetFieldPart(Fld::SievingOptions, Sieving::Masses), ';', 2), "841.7");
    EXPECT_EQ(back.GetFieldPart(Fld::GradingResults, Grading::Passings),
              h.session.Record().GetFieldPart(Fld::GradingResults, Grading::Passings));

    // A typed slip is refused, also one that starts with a number ("3O1.5" with the letter O,
    // "12,4abc"): the mass stays, a message names the sieve's field, nothing is computed anew.
    const std::string kept = model.Masses[3];
    ASSERT_NE(kept, "0.0");
    for (const char* slip : {"abc", "3O1.5", "12,4abc", "1e5"}) {
        Type(page->MassField(3), QString::fromUtf8(slip));
        EXPECT_EQ(page->MassField(3)->text().toStdString(), kept) << slip;
        EXPECT_EQ(model.Masses[3], kept) << slip;
        ASSERT_FALSE(messages.Calls().empty()) << slip;
        const std::string& said = messages.Calls().back().text;
        EXPECT_NE(said.find(std::string("\"") + slip + "\""), std::string::npos) << said;
        EXPECT_NE(said.find("\"" + model.SieveTexts[3] + " \u2013 "), std::string::npos) << said;
        EXPECT_NE(said.find(kept), std::string::npos) << said;
    }
    EXPECT_EQ(messages.Calls().size(), 4u);
    EXPECT_FALSE(view->HasUnsavedChanges());
    messages.Clear();

    // Closing after the save, without further edits, reports the saved record.
    std::string handBack;
    EXPECT_TRUE(frame.CloseRequest(handBack));
    EXPECT_EQ(handBack, GranoSession::Saved);
    EXPECT_TRUE(messages.Calls().empty());
}

namespace {

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LineOf(const std::string& bytes, const std::string& start)
{
    const std::size_t at = bytes.find("\n" + start) + 1;
    return bytes.substr(at, bytes.find("\r\n", at) - at);
}

} // namespace

TEST(GranoWindow, ADamagedHandOverIsToldAndGoesBackAsItStoodUntilTheGradingIsEdited)
{
    // 80 bytes of a damaged disk block inside the grading line, line breaks aside; a "|"
    // among them moves the parts after it.
    std::string garbage;
    for (int i = 0; garbage.size() < 80; ++i) {
        const char c = static_cast<char>((i * 29 + 7) % 256);
        if (c != '\r' && c != '\n')
            garbage += c;
    }
    ASSERT_NE(garbage.find('|'), std::string::npos);
    for (const char* material : {"Frostschutzgemisch 0/32", "Kies 2/8 gewaschen"}) {
        SCOPED_TRACE(material);
        RecordingMessageBox messages;
        HandedOver h(material);
        ASSERT_TRUE(h.read);
        EXPECT_TRUE(messages.Calls().empty());
        std::string bytes = FileBytes(h.path);
        bytes.insert(bytes.find("\n03~") + 60, garbage);
        std::ofstream(h.path, std::ios::binary) << bytes;
        const std::string damagedLine = LineOf(bytes, "03~");

        GranoSession session;
        session.SetTransferPath(h.path.string());
        std::string message;
        ASSERT_TRUE(session.ReadTransferFile(message));
        ASSERT_EQ(messages.Calls().size(), 1u);
        const std::string told = messages.Calls()[0].text;
        EXPECT_NE(told.find(h.path.string()), std::string::npos) << told;
        EXPECT_NE(told.find(": 03\n"), std::string::npos) << told;
        messages.Clear();

        // Opened and closed without an edit: no question, nothing written.
        CMainFrame frame(session);
        ASSERT_TRUE(frame.Start());
        CGranoView* view = frame.View();
        SievingPageModel& model = view->ModePage();
        EXPECT_FALSE(view->HasUnsavedChanges()) << model.InputSnapshot << "\n" << model.BuildInputSnapshot();
        std::string handBack;
        EXPECT_TRUE(frame.CloseRequest(handBack));
        EXPECT_EQ(handBack, GranoSession::NotSaved);
        EXPECT_TRUE(messages.Calls().empty());
        EXPECT_EQ(FileBytes(h.path), bytes);

        // Saved without an edit, the damaged line goes back as it stood.
        ASSERT_TRUE(view->OnSave());
        EXPECT_EQ(LineOf(FileBytes(h.path), "03~"), damagedLine);
        EXPECT_FALSE(view->HasUnsavedChanges());

        // An edit of the grading writes the line as the sieving computed it into the record.
        CSievingPage* page = session.IsDrySieving ? static_cast<CSievingPage*>(view->DryPage())
                                                  : static_cast<CSievingPage*>(view->WetPage());
        Type(page->MassField(2), QStringLiteral("841.7"));
        EXPECT_TRUE(view->HasUnsavedChanges());
        ASSERT_TRUE(view->OnSave());
        const std::string written = LineOf(FileBytes(h.path), "03~");
        EXPECT_NE(written, damagedLine);
        EXPECT_EQ(written, "03~" + Utf8ToCp1252(session.Record().GetField(Fld::GradingResults)));
        EXPECT_TRUE(messages.Calls().empty());
    }
}

TEST(GranoWindow, OptionsAreKeptInTheRecordAndAskForSaving)
{
    RecordingMessageBox messages;
    HandedOver h("Frostschutzgemisch 0/32");
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    CGranoView* view = frame.View();
    frame.show();
    QApplication::setActiveWindow(&frame);
    view->DryPage()->MassField(0)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), view->DryPage()->MassField(0));
    view->ApplyOptions(1, 1, 1);                // polygon, washed, one decimal
    EXPECT_EQ(view->Tabs()->currentIndex(), 0); // the tab stays
    EXPECT_FALSE(h.session.IsDrySieving);
    EXPECT_TRUE(view->DryPage()->MassField(0)->isReadOnly());
    EXPECT_FALSE(view->WetPage()->MassField(0)->isReadOnly());
    // The keyboard left the mass that no longer takes typing, for something shown that does.
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isVisible());
    if (const auto* line = qobject_cast<const QLineEdit*>(keyboard)) {
        EXPECT_FALSE(line->isReadOnly()) << ControlIds::Get(keyboard);
    }

    // Closing asks; "No" reports the record unsaved.
    messages.Script({MsgResult::No});
    std::string handBack;
    EXPECT_TRUE(frame.CloseRequest(handBack));
    EXPECT_EQ(handBack, GranoSession::NotSaved);
    ASSERT_EQ(messages.Calls().size(), 1u);

    ASSERT_TRUE(view->OnSave());
    const CVersuch back = h.HandedBack();
    EXPECT_EQ(back.GetFieldPart(Fld::SievingOptions, Sieving::Dry), "0");
    EXPECT_EQ(back.GetFieldPart(Fld::SievingOptions, Sieving::CurveKind), "0");
    EXPECT_EQ(back.GetFieldPart(Fld::SievingOptions, Sieving::InMixes), "1");
    EXPECT_TRUE(frame.CloseRequest(handBack));
    EXPECT_EQ(handBack, GranoSession::Saved);

    // A later edit that is dropped leaves the saved record the result.
    QLineEdit* mass = view->WetPage()->MassField(1);
    ASSERT_FALSE(mass->isReadOnly());
    Type(mass, QString::number(mass->text().toDouble() + 10));
    messages.Script({MsgResult::No});
    EXPECT_TRUE(frame.CloseRequest(handBack));
    EXPECT_EQ(handBack, GranoSession::Saved);
    EXPECT_EQ(messages.Calls().size(), 2u);
}

TEST(GranoWindow, ViewOnlyRunCannotSaveAndCloseOffersOnlyOkOrCancel)
{
    RecordingMessageBox messages;
    HandedOver h("Frostschutzgemisch 0/32", false);
    ASSERT_TRUE(h.session.IsReadOnly);
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    EXPECT_FALSE(frame.SaveAction()->isEnabled());
    EXPECT_FALSE(frame.ToolBarSaveAction()->isEnabled());
    QLineEdit* mass = frame.View()->DryPage()->MassField(1);
    Type(mass, QString::number(mass->text().toDouble() + 50));
    messages.Script({MsgResult::Cancel, MsgResult::Ok});
    std::string handBack;
    EXPECT_FALSE(frame.CloseRequest(handBack));
    EXPECT_TRUE(frame.CloseRequest(handBack));
    EXPECT_EQ(handBack, GranoSession::NotSaved);
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_EQ(messages.Calls()[0].flags & MsgButtonMask, unsigned(MsgOkCancel));
}

TEST(GranoWindow, Pictures)
{
    RecordingMessageBox messages;
    const QByteArray target = qgetenv("QALO_SCREENSHOT_GRANO");
    HandedOver dry("Frostschutzgemisch 0/32");
    CMainFrame frame(dry.session);
    ASSERT_TRUE(frame.Start());
    frame.show();
    frame.resize(1000, 720);
    QApplication::processEvents();
    CGranoView* view = frame.View();
    // The sample material has a requirement band; its rows are evaluated and listed.
    EXPECT_GT(view->Values().RequirementRows().size(), 3u);
    EXPECT_EQ(view->ValuesPage()->Requirements()->rowCount(),
              static_cast<int>(view->Values().RequirementRows().size()));
    const char* names[] = {"dry", "washed", "chart", "values"};
    for (int tab = 0; tab < 4; ++tab) {
        view->Tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        const QImage picture = frame.grab().toImage();
        EXPECT_GT(picture.width(), 700);
        if (!target.isEmpty() && tab != 1)
            picture.save(QString::fromUtf8(target) + "-" + names[tab] + ".png");
    }

    HandedOver washed("Kies 2/8 gewaschen");
    ASSERT_FALSE(washed.session.IsDrySieving);
    // Shown with one passing decimal and 4 g lost between M2 and the masses weighed: the top
    // sieve, which held nothing, still passes 100.
    washed.session.Record().SetFieldPart(Fld::SievingOptions, 6, "1");
    washed.session.Record().SetFieldPart(Fld::SievingOptions, Sieving::WashedAfter, "3678.4");
    CMainFrame washedFrame(washed.session);
    ASSERT_TRUE(washedFrame.Start());
    washedFrame.show();
    washedFrame.resize(1000, 720);
    QApplication::processEvents();
    EXPECT_EQ(washedFrame.View()->Tabs()->currentIndex(), 1);
    EXPECT_EQ(Cell(washedFrame.View()->WetPage(), 1098).isEmpty(), false);
    EXPECT_EQ(Cell(washedFrame.View()->WetPage(), 1094), QStringLiteral("100.0"));
    EXPECT_EQ(Cell(washedFrame.View()->WetPage(), 1300), QStringLiteral("0.1"));
    if (!target.isEmpty())
        washedFrame.grab().toImage().save(QString::fromUtf8(target) + "-washed.png");
}

TEST(GranoWindow, TheCountersAndTheirGreenLightWaitForAnEvaluation)
{
    RecordingMessageBox messages;
    HandedOver h("Frostschutzgemisch 0/32");
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    CPropPage1* page = frame.View()->DryPage();
    EXPECT_FALSE(Cell(page, 1056).isEmpty());
    EXPECT_FALSE(GetDlgItem(page, 1062)->isHidden());
    // Every mass typed over with 0: nothing to evaluate, so nothing is counted.
    for (int r = 0; r < page->Model().RowCount; ++r)
        Type(page->MassField(r), QStringLiteral("0"));
    EXPECT_EQ(Cell(page, 1056), QString());
    EXPECT_EQ(Cell(page, 1057), QString());
    EXPECT_TRUE(GetDlgItem(page, 1062)->isHidden());
}

TEST(GranoWindow, ThreeSievingsHandTheirMeansToTheModePage)
{
    RecordingMessageBox messages;
    // The page holds typed masses: the entry asks before it replaces them.
    messages.Script({MsgResult::Yes});
    HandedOver h("Frostschutzgemisch 0/32");
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    CGranoView* view = frame.View();
    auto* threeSievings = qobject_cast<QPushButton*>(GetDlgItem(view, CGranoView::IdThreeSievings));
    ASSERT_TRUE(threeSievings && threeSievings->isEnabled());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CEing3SiebDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        shown = true;
        // Two sievings of 1000 and 1010 g; the means go to the page.
        const char* first[] = {"0", "270", "740", "420", "730", "620", "670", "290", "110"};
        const char* second[] = {"0", "280", "744", "424", "736", "618", "668", "290", "114"};
        for (int r = 0; r < 9; ++r) {
            Type(dialog->Field(1100 + r), QString::fromUtf8(first[r]));
            Type(dialog->Field(1120 + r), QString::fromUtf8(second[r]));
        }
        Type(dialog->Field(1200), QStringLiteral("3850"));
        Type(dialog->Field(1201), QStringLiteral("3874"));
        qobject_cast<QRadioButton*>(GetDlgItem(dialog, 1312))->setChecked(true);
        EXPECT_EQ(dialog->Field(1180 + 1)->text(), QStringLiteral("275.0"));
        qobject_cast<QPushButton*>(GetDlgItem(dialog, IDOK))->click();
    });
    threeSievings->click();
    ASSERT_TRUE(shown);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_NE(messages.Calls().front().text.find("ersetzt"), std::string::npos);
    SievingPageModel& page = view->DryPage()->Model();
    EXPECT_EQ(page.Masses[1], "275.0");
    EXPECT_EQ(view->DryPage()->MassField(1)->text(), QStringLiteral("275.0"));
    EXPECT_EQ(h.session.Record().GetFieldPart(Fld::SievingResults, SieveRes::Method), "3");
    // Masses from two sievings are not typed over; the two-stage entry is closed to them.
    EXPECT_TRUE(view->DryPage()->MassField(1)->isReadOnly());
    EXPECT_FALSE(GetDlgItem(view, CGranoView::IdTwoStages)->isEnabled());
    EXPECT_EQ(Cell(view->DryPage(), 1024), QStringLiteral("3862.0"));
}

TEST(GranoWindow, AnEditedCurveBecomesMassesOfTheSameSample)
{
    RecordingMessageBox messages;
    HandedOver h("Frostschutzgemisch 0/32");
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    CGranoView* view = frame.View();
    SievingPageModel& page = view->DryPage()->Model();
    const std::string total = page.Sieving().SumText;
    bool edited = false;
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<CVseDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(editor);
        // Points from the finest sieve up: lift the 2 mm passing to 35 %.
        ASSERT_EQ(editor->Points().Count(), 8);
        EXPECT_EQ(editor->Points().Points()[2].xText, "2.0");
        editor->DragTo(2, 35.0);
        editor->DragTo(0, 90.0); // held below its neighbour
        edited = true;
        messages.Script({MsgResult::Yes});
        qobject_cast<QPushButton*>(GetDlgItem(editor, IDOK))->click();
    });
    view->OnEditCurve();
    ASSERT_TRUE(edited);
    double sum = 0;
    for (int r = 0; r < page.RowCount; ++r)
        sum += std::stod(page.Masses[static_cast<std::size_t>(r)]);
    EXPECT_NEAR(sum, std::stod(total), 0.05);
    EXPECT_EQ(page.PassingColumn[5], "35"); // 2 mm
    // The washed page gets the same masses for when the sieving is switched.
    for (int r = 0; r < page.RowCount; ++r)
        EXPECT_EQ(page.Masses[static_cast<std::size_t>(r)],
                  view->WetPage()->Model().Masses[static_cast<std::size_t>(r)]);
}

// The shipped English file covers the sieve analysis's windows, menus and dialogs: shown once in
// German and once in English, no English text stays German or shows "#" + German, and the file
// gains no entry.
TEST(GranoWindow, ShippedEnglishFileCoversTheWindows)
{
    RecordingMessageBox messages;
    const fs::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownTextsCheck check(shipped);
    // Each window's Alt letters and Tab order, in both languages too.
    MnemonicCheck letters;
    // Every key with every modifier on each kind of input, once a window.
    KeyTableCheck keys;
    TabOrderCheck tabs;
    // Ctrl+Tab from every kind of input of each page.
    PageKeysCheck pages;
    check.AlsoTake(letters);
    check.AlsoTake(tabs);
    check.AlsoTake(pages);
    check.CheckUnitsAndDecimals();
    check.Allow(QStringLiteral("K (Hazen)")); // a formula's name
    // Every word shown is in the window's language; the built-in definitions' words are the
    // program's, stored or not.
    ShownWordCheck words(shipped);
    ShownWordsInWindows wordsShown(words);
    check.AlsoTake(wordsShown);
    // Last: the keys move the keyboard, which the other checks read as the window opens.
    check.AlsoTake(keys);
    AddBuiltInProgramWords(words);
    words.AllowData("K (Hazen)");
    for (const CVersuch& r : SampleRecords())
        for (int field = 0; field < 33; ++field) {
            check.AllowData(std::string(r.GetField(field)));
            words.AllowData(std::string(r.GetField(field)));
        }
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        LanguageTestFolder language;
        fs::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        const std::string before = language.Read("en");
        HandedOver h("Frostschutzgemisch 0/32");
        check.AllowData(h.path.string());
        words.AllowData(h.path.string());
        {
            // A railway ballast names its built-in definition in the title.
            HandedOver ballast("Gleisschotter");
            words.AllowData(ballast.path.string());
            CMainFrame frame(ballast.session);
            ASSERT_TRUE(frame.Start());
            frame.show();
            wordsShown.Take("ballast window", &frame);
            messages.Script({MsgResult::No});
        }
        {
            CMainFrame frame(h.session);
            ASSERT_TRUE(frame.Start());
            frame.show();
            if (!Language().IsGerman()) {
                EXPECT_EQ(frame.menuBar()->actions()[0]->text(), QStringLiteral("&File"));
                EXPECT_EQ(frame.View()->Tabs()->tabText(0).trimmed(), QStringLiteral("Dry sieving"));
            }
            check.Take("main window", &frame);
            const std::string tower = "45;31.5;16;11.2;5.6;2;0.5;0.063";
            std::vector<std::pair<std::string, std::unique_ptr<QDialog>>> dialogs;
            dialogs.emplace_back("options", new COptionenDlg(0, 0, 0, false));
            dialogs.emplace_back("print keys", new CKennwerteDruckDlg(PrintKeyChoice::DefaultKeys(), false));
            dialogs.emplace_back("four columns", new C4SpaltenDlg("", tower, true));
            dialogs.emplace_back("two stages", new CEing2StufDlg("", tower, true));
            dialogs.emplace_back("three sievings", new CEing3SiebDlg("", tower, false));
            CVseDlg::Input input;
            input.pointText = "[0.063;3;1][2;30;1][45;100;1]";
            dialogs.emplace_back("curve editor", new CVseDlg(input));
            check.TakeEach(dialogs);
            messages.Script({MsgResult::No});
        }
        const std::string changes = language.ChangesSince(before);
        EXPECT_TRUE(changes.empty()) << changes;
    }
    const std::string faults = check.Faults();
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_TRUE(letters.Faults().empty()) << "Alt letters shared:\n" << letters.Faults();
    EXPECT_GT(keys.Inputs(), 0);
    EXPECT_TRUE(keys.Faults().empty()) << "Keys:\n" << keys.Faults();
    EXPECT_TRUE(tabs.Faults().empty()) << "Tab order:\n" << tabs.Faults();
    EXPECT_GT(pages.TabWidgets(), 0);
    EXPECT_TRUE(pages.Faults().empty()) << "Pages by Ctrl+Tab:\n" << pages.Faults();
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}

// The names of the values page's list are shown whole in either language, the longer English
// ones ("Grading number [wt.-%]:") too: the column is as wide as its widest name.
TEST(GranoWindow, ValueNamesFitTheirColumn)
{
    RecordingMessageBox messages;
    const fs::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        LanguageTestFolder language;
        fs::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        HandedOver h("Frostschutzgemisch 0/32");
        CMainFrame frame(h.session);
        ASSERT_TRUE(frame.Start());
        frame.show();
        frame.View()->Tabs()->setCurrentIndex(3);
        QApplication::processEvents();
        const QTableWidget* list = frame.View()->ValuesPage()->Values();
        ASSERT_GT(list->rowCount(), 3);
        // An item's text has the focus frame's margin and one pixel on each side.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const QFontMetrics metrics(list->font());
        bool gradingNumber = false;
        for (int r = 0; r < list->rowCount(); ++r) {
            const QString name = list->item(r, 0)->text();
            gradingNumber = gradingNumber || name.contains(Language().IsGerman() ? "Körnungsziffer" : "Grading number");
            EXPECT_LE(metrics.horizontalAdvance(name) + margins, list->columnWidth(0)) << name.toStdString();
        }
        EXPECT_TRUE(gradingNumber);
        messages.Script({MsgResult::No});
    }
}

TEST(GranoWindow, AFailedWriteOnClosingKeepsTheProgramOpen)
{
    RecordingMessageBox messages;
    HandedOver h("Frostschutzgemisch 0/32");
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    QLineEdit* mass = frame.View()->DryPage()->MassField(1);
    Type(mass, QString::number(mass->text().toDouble() + 50));
    // The transfer file's folder is gone: the save fails and says so.
    h.session.SetTransferPath((h.folder / "gone" / SiebTransferFile::FileName).string());
    messages.Script({MsgResult::Yes});
    std::string handBack;
    EXPECT_FALSE(frame.CloseRequest(handBack));
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_NE(messages.Calls()[1].text.find("ERROR 8118"), std::string::npos);
    EXPECT_TRUE(handBack.empty());
    EXPECT_FALSE(h.session.WasSaved());
}

TEST(GranoWindow, RailwayBallastHasItsOwnEntryAndFixedOptions)
{
    RecordingMessageBox messages;
    HandedOver h("Gleisschotter");
    ASSERT_TRUE(h.session.IsBallast);
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    frame.show();
    QApplication::processEvents();
    CGranoView* view = frame.View();
    EXPECT_FALSE(GetDlgItem(view, CGranoView::IdThreeSievings)->isVisible());
    EXPECT_FALSE(GetDlgItem(view, CGranoView::IdTwoStages)->isVisible());
    CSievingPage* page = h.session.IsDrySieving ? static_cast<CSievingPage*>(view->DryPage())
                                                : static_cast<CSievingPage*>(view->WetPage());
    view->Tabs()->setCurrentIndex(h.session.IsDrySieving ? 0 : 1);
    QApplication::processEvents();
    QWidget* fourColumns = GetDlgItem(page, 1310);
    ASSERT_TRUE(fourColumns);
    EXPECT_TRUE(fourColumns->isVisible());
    EXPECT_TRUE(fourColumns->isEnabled());
    // One decimal in the passing column, and the options only show it.
    EXPECT_EQ(h.session.Record().GetMixCurveFlag(), 1);
    COptionenDlg options(h.session.IsSmoothCurve ? 0 : 1, 1, 1, true);
    EXPECT_FALSE(GetDlgItem(&options, COptionenDlg::IdDecimals)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&options, COptionenDlg::IdDry)->isEnabled());
    view->Tabs()->setCurrentIndex(2);
    QApplication::processEvents();
    const QImage chart = frame.grab().toImage();
    EXPECT_FALSE(chart.isNull());
    if (const char* file = std::getenv("QALO_SCREENSHOT_GRANO_BALLAST"))
        chart.save(QString::fromUtf8(file));
}

// The window title names a built-in definition in the window's language.
TEST(GranoWindow, TitleNamesABuiltInDefinitionInTheWindowsLanguage)
{
    RecordingMessageBox messages;
    LanguageTestFolder language;
    language.UseShippedEnglish();
    HandedOver h("31,5/63 Gleisschotter (neu) - Nasssiebung");
    ASSERT_TRUE(h.read);
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    EXPECT_NE(frame.windowTitle().indexOf(QStringLiteral("Material: 31.5/63 railway ballast (new) - Washed sieving")),
              -1)
        << frame.windowTitle().toStdString();
    messages.Script({MsgResult::No});
}

TEST(GranoWindow, PrintingShowsWhatTheWashedPageShows)
{
    RecordingMessageBox messages;
    HandedOver h("Kies 2/8 gewaschen");
    ASSERT_FALSE(h.session.IsDrySieving);
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    CPropPageNass* page = frame.View()->WetPage();
    Type(qobject_cast<QLineEdit*>(GetDlgItem(page, 1099)), QStringLiteral("3670"));
    EXPECT_NE(h.session.Record().GetFieldPart(Fld::SievingOptions, Sieving::WashedAfter), "3670.0");
    const fs::path pdf = h.folder / "report.pdf";
    ASSERT_TRUE(frame.View()->PrintToPdf(pdf.string()));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    // The report's M2 and loss are the page's, not the ones read at the start.
    EXPECT_EQ(h.session.Record().GetFieldPart(Fld::SievingOptions, Sieving::WashedAfter), "3670.0");
    EXPECT_EQ(h.session.Record().GetFieldPart(Fld::SievingOptions, Sieving::LossPercent),
              Cell(page, 1300).toStdString());
    EXPECT_TRUE(messages.Calls().empty());
}

// A mass typed into a cell that still has the focus is what every road works from: saving by
// Ctrl+S, the menu or the tool bar, closing, printing and switching the page.
TEST(GranoWindow, AValueStillBeingTypedIsTakenEveryWay)
{
    struct Way
    {
        const char* name;
        std::function<void(CMainFrame&, QLineEdit*, RecordingMessageBox&)> act;
        bool stored;  // into the record
        bool written; // into the transfer file
    };
    const Way ways[] = {
        {"Ctrl+S",
         [](CMainFrame&, QLineEdit* mass, RecordingMessageBox&) {
             QTest::keyClick(mass, Qt::Key_S, Qt::ControlModifier);
         },
         true, true},
        {"menu", [](CMainFrame& frame, QLineEdit*, RecordingMessageBox&) { frame.SaveAction()->trigger(); }, true,
         true},
        {"tool bar",
         [](CMainFrame& frame, QLineEdit*, RecordingMessageBox&) {
             QWidget* button = frame.findChild<QToolBar*>()->widgetForAction(frame.ToolBarSaveAction());
             ASSERT_TRUE(qobject_cast<QToolButton*>(button));
             qobject_cast<QToolButton*>(button)->click();
         },
         true, true},
        {"close",
         [](CMainFrame& frame, QLineEdit*, RecordingMessageBox& messages) {
             messages.Script({MsgResult::Yes});
             frame.close();
         },
         true, true},
        {"print",
         [](CMainFrame& frame, QLineEdit*, RecordingMessageBox&) {
             const fs::path pdf = fs::temp_directory_path() / ("grano-typed-" + std::to_string(::getpid()) + ".pdf");
             EXPECT_TRUE(frame.View()->PrintToPdf(pdf.string()));
             fs::remove(pdf);
         },
         true, false},
        {"page switch",
         [](CMainFrame& frame, QLineEdit*, RecordingMessageBox&) { frame.View()->Tabs()->setCurrentIndex(2); }, false,
         false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        RecordingMessageBox messages;
        HandedOver h("Frostschutzgemisch 0/32");
        CMainFrame frame(h.session);
        ASSERT_TRUE(frame.Start());
        std::string handBack;
        QObject::connect(&frame, &CMainFrame::Closing, [&](const QString& text) { handBack = text.toStdString(); });
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, hang::kLimitMs));
        CPropPage1* page = frame.View()->DryPage();
        // The first key typed goes into the first mass.
        EXPECT_EQ(QApplication::focusWidget(), page->MassField(0));

        QLineEdit* mass = page->MassField(2);
        mass->setFocus();
        mass->selectAll();
        QTest::keyClicks(mass, QStringLiteral("841.7"));
        ASSERT_TRUE(mass->hasFocus());
        ASSERT_EQ(page->Model().Masses[2], "741.7"); // not yet taken

        way.act(frame, mass, messages);
        EXPECT_EQ(page->Model().Masses[2], "841.7");
        EXPECT_EQ(mass->text(), QStringLiteral("841.7"));
        const auto massOf = [](const CVersuch& r) {
            return CStringTool::GetField(r.GetFieldPart(Fld::SievingOptions, Sieving::Masses), ';', 2);
        };
        EXPECT_EQ(massOf(h.session.Record()), way.stored ? "841.7" : "741.7");
        EXPECT_EQ(massOf(h.HandedBack()), way.written ? "841.7" : "741.7");
        if (std::string(way.name) == "close") {
            EXPECT_EQ(handBack, GranoSession::Saved);
        }
        messages.Script({MsgResult::No});
        frame.close();
    }
}

// A slip still being typed stops every command that takes the masses, as it stops an entry
// dialog's OK: it is refused once, the mass keeps its value, no dialog opens, nothing is printed,
// the window stays open and the transfer file is not written.
TEST(GranoWindow, ASlipStillBeingTypedStopsTheCommandItWasTypedFor)
{
    const fs::path pdf = fs::temp_directory_path() / ("grano-slip-" + std::to_string(::getpid()) + ".pdf");
    const std::pair<const char*, std::function<void(CMainFrame&, QLineEdit*)>> ways[] = {
        {"Ctrl+S", [](CMainFrame&, QLineEdit* mass) { QTest::keyClick(mass, Qt::Key_S, Qt::ControlModifier); }},
        {"menu save", [](CMainFrame& frame, QLineEdit*) { frame.SaveAction()->trigger(); }},
        {"close", [](CMainFrame& frame, QLineEdit*) { EXPECT_FALSE(frame.close()); }},
        {"print", [&](CMainFrame& frame, QLineEdit*) { EXPECT_FALSE(frame.View()->PrintToPdf(pdf.string())); }},
        {"options", [](CMainFrame& frame, QLineEdit*) { frame.View()->OnOptions(); }},
        {"three sievings",
         [](CMainFrame& frame, QLineEdit*) {
             qobject_cast<QPushButton*>(GetDlgItem(frame.View(), CGranoView::IdThreeSievings))->click();
         }},
        {"curve editor", [](CMainFrame& frame, QLineEdit*) { frame.View()->OnEditCurve(); }},
        // As a user reaches the commands: the press on the menu or the button takes the focus
        // from the field first, and the refusal waits for it.
        {"Speichern, menu by mouse",
         [](CMainFrame& frame, QLineEdit*) { MenuByMouse(frame, CMainFrame::kSaveCommand); }},
        {"Speichern, Alt+D S", [](CMainFrame&, QLineEdit* mass) { MenuByKeys(mass, Qt::Key_D, Qt::Key_S); }},
        {"Speichern, tool bar by mouse",
         [](CMainFrame& frame, QLineEdit*) {
             QTest::mouseClick(frame.findChild<QToolBar*>()->widgetForAction(frame.ToolBarSaveAction()),
                               Qt::LeftButton);
         }},
        {"Speichern, lone Alt then Ctrl+S",
         [](CMainFrame& frame, QLineEdit* mass) {
             LoneAlt(mass);
             ASSERT_EQ(QApplication::focusWidget(), frame.menuBar());
             QTest::keyClick(frame.menuBar(), Qt::Key_S, Qt::ControlModifier);
         }},
        {"Beenden, menu by mouse", [](CMainFrame& frame, QLineEdit*) { MenuByMouse(frame, 57665); }},
        {"Beenden, Alt+D B", [](CMainFrame&, QLineEdit* mass) { MenuByKeys(mass, Qt::Key_D, Qt::Key_B); }},
        {"Drucken, menu by mouse", [](CMainFrame& frame, QLineEdit*) { MenuByMouse(frame, 57607); }},
        {"Seitenansicht, menu by mouse", [](CMainFrame& frame, QLineEdit*) { MenuByMouse(frame, 57609); }},
        {"Einstellungen, menu bar by mouse",
         [](CMainFrame& frame, QLineEdit*) {
             QAction* options = CommandIds::Find(frame.menuBar(), CMainFrame::kOptionsCommand);
             ASSERT_NE(options, nullptr);
             QTest::mouseClick(frame.menuBar(), Qt::LeftButton, {}, frame.menuBar()->actionGeometry(options).center());
         }},
        {"Eingabe mit 3 Siebungen, button by mouse",
         [](CMainFrame& frame, QLineEdit*) {
             QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(frame.View(), CGranoView::IdThreeSievings)),
                               Qt::LeftButton);
         }},
        {"Eingabe in 2 Stufen, button by mouse",
         [](CMainFrame& frame, QLineEdit*) {
             QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(frame.View(), CGranoView::IdTwoStages)),
                               Qt::LeftButton);
         }},
    };
    for (const auto& [name, command] : ways) {
        SCOPED_TRACE(name);
        RecordingMessageBox messages;
        HandedOver h("Frostschutzgemisch 0/32");
        CMainFrame frame(h.session);
        ASSERT_TRUE(frame.Start());
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, hang::kLimitMs));
        std::string before;
        ASSERT_TRUE(FileIo::ReadAll(h.path, before));
        QLineEdit* mass = frame.View()->DryPage()->MassField(2);
        mass->setFocus();
        mass->selectAll();
        QTest::keyClicks(mass, QStringLiteral("abc"));
        // A dialog the command should not have opened is closed again and counted.
        UnwantedDialogs opened;

        command(frame, mass);
        // A refusal left for a menu is told once the menu is done.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Calls().empty(); }, hang::kLimitMs));
        QTest::qWait(100);
        EXPECT_EQ(messages.Calls().size(), 1u);
        if (!messages.Calls().empty()) {
            EXPECT_NE(messages.Calls().front().text.find("\"abc\""), std::string::npos);
        }
        EXPECT_EQ(mass->text(), QStringLiteral("741.7"));
        EXPECT_EQ(opened.Count(), 0);
        EXPECT_TRUE(frame.isVisible());
        EXPECT_FALSE(fs::exists(pdf));
        std::string after;
        ASSERT_TRUE(FileIo::ReadAll(h.path, after));
        EXPECT_TRUE(after == before) << "saved";
        messages.Script({MsgResult::No});
        frame.close();
        fs::remove(pdf);
    }
}

// A page is left as a command starts: a slip still being typed into a mass is refused once and
// the page stays, however the user asked for another one (the page keys, a click on a tab); a
// number still being typed is taken and the page changes.
TEST(GranoWindow, ASlipStillBeingTypedKeepsThePage)
{
    const std::pair<const char*, std::function<void(CMainFrame&, QLineEdit*)>> ways[] = {
        {"Ctrl+Tab", [](CMainFrame&, QLineEdit* mass) { QTest::keyClick(mass, Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+Shift+Tab",
         [](CMainFrame&, QLineEdit* mass) {
             QTest::keyClick(mass, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"the Grafik tab by mouse",
         [](CMainFrame& frame, QLineEdit*) {
             QTabBar* bar = frame.View()->Tabs()->tabBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
         }},
    };
    const struct
    {
        const char* typed;
        bool refused;
    } entries[] = {{"abc", true}, {"1e999", true}, {"841.7", false}};
    for (const auto& [name, turn] : ways) {
        for (const auto& entry : entries) {
            SCOPED_TRACE(std::string(name) + ", typed " + entry.typed);
            RecordingMessageBox messages;
            HandedOver h("Frostschutzgemisch 0/32");
            CMainFrame frame(h.session);
            ASSERT_TRUE(frame.Start());
            frame.show();
            frame.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, hang::kLimitMs));
            QTabWidget* tabs = frame.View()->Tabs();
            ASSERT_EQ(tabs->currentIndex(), 0);
            QLineEdit* mass = frame.View()->DryPage()->MassField(2);
            mass->setFocus();
            mass->selectAll();
            QTest::keyClicks(mass, QString::fromLatin1(entry.typed));
            ASSERT_TRUE(mass->hasFocus());
            int shownOver = -1; // the page shown when the refusal came
            QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [&] { shownOver = -2; });

            turn(frame, mass);
            QTest::qWait(50);
            if (entry.refused) {
                EXPECT_EQ(messages.Calls().size(), 1u);
                for (const auto& call : messages.Calls())
                    EXPECT_NE(call.text.find(std::string("\"") + entry.typed + "\""), std::string::npos) << call.text;
                EXPECT_EQ(shownOver, -1) << "the page changed, the refusal came over the next one";
                EXPECT_EQ(tabs->currentIndex(), 0) << "the page changed";
                EXPECT_EQ(mass->text(), QStringLiteral("741.7"));
                EXPECT_EQ(frame.View()->DryPage()->Model().Masses[2], "741.7");
            } else {
                EXPECT_TRUE(messages.Calls().empty());
                EXPECT_NE(tabs->currentIndex(), 0) << "the page did not change";
                EXPECT_EQ(frame.View()->DryPage()->Model().Masses[2], "841.7");
            }
            messages.Script({MsgResult::No});
            frame.close();
        }
    }
}

// The report of a saved grading reaches no main program: the user is told what became of the
// grading, from the data folder as it is when the box shows (a main program restarted meanwhile
// may have taken it or kept it aside), and may send the report again only while the grading
// still waits in the transfer file. An unsaved run asks nothing.
TEST(GranoWindow, TheClosingMessageSaysWhatBecameOfTheSavedGrading)
{
    enum class Folder { AsSaved, Unreadable, Removed, OtherRecordHandedOver, KeptAside, OtherGradingKept };
    const struct
    {
        const char* name;
        Folder folder;
        const char* says;
        unsigned buttons;
        const char* where; // the file named: the transfer file, the kept copy, or none
    } cases[] = {
        {"still in the file", Folder::AsSaved,
         "übernimmt sie bei seinem nächsten Start oder wenn es beendet wird. Sie steht weiter in der Datei",
         MsgRetryCancel, "sieb.tmp"},
        // Nothing tells that it was taken: it may still wait there.
        {"the file there but unreadable", Folder::Unreadable,
         "übernimmt sie bei seinem nächsten Start oder wenn es beendet wird. Sie steht weiter in der Datei",
         MsgRetryCancel, "sieb.tmp"},
        {"taken, the file removed", Folder::Removed, "schon in den Datensatz übernommen", MsgOk, ""},
        {"taken, another record handed over", Folder::OtherRecordHandedOver, "schon in den Datensatz übernommen", MsgOk,
         ""},
        {"kept aside, another record handed over", Folder::KeptAside, "hat sie aufbewahrt als", MsgOk,
         "sieb.tmp.no-record-20260105093000"},
        {"another grading kept aside, the file removed", Folder::OtherGradingKept, "schon in den Datensatz übernommen",
         MsgOk, ""},
    };
    const std::string nobody = "qalo (inactive) niemand " + std::to_string(::getpid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder("grano-fate");
        const fs::path path = folder / SiebTransferFile::FileName;
        CVersuch graded;
        graded.SetFieldRaw(Fld::Id, "ID-7");
        graded.SetFieldPart(Fld::SievingOptions, Sieving::Masses, "750.0;100.0");
        ASSERT_TRUE(SiebTransferFile::WriteHandBack(path, graded));
        std::string saved;
        ASSERT_TRUE(FileIo::ReadAll(path, saved));
        CVersuch other = graded;
        other.SetFieldRaw(Fld::Id, "ID-8");
        const fs::path kept = folder / "sieb.tmp.no-record-20260105093000";
        switch (c.folder) {
        case Folder::AsSaved:
            break;
        case Folder::Unreadable:
            // Opened, but no read succeeds (the tests may run as root, whom no mode keeps out).
            fs::remove(path);
            fs::create_directory(path);
            break;
        case Folder::Removed:
            fs::remove(path);
            break;
        case Folder::KeptAside:
            fs::copy_file(path, kept);
            [[fallthrough]];
        case Folder::OtherRecordHandedOver:
            ASSERT_TRUE(SiebTransferFile::WriteHandOver(path, other, true));
            break;
        case Folder::OtherGradingKept:
            ASSERT_TRUE(SiebTransferFile::WriteHandBack(kept, other));
            fs::remove(path);
            break;
        }
        RecordingMessageBox messages;
        // Sent again once where that is offered; any box after it is cancelled.
        messages.Script({c.buttons == MsgRetryCancel ? MsgResult::Retry : MsgResult::Ok, MsgResult::Cancel});
        EXPECT_FALSE(CFooApp::DeliverSaveResult(nobody, GranoSession::Saved, path.string(), saved, 500));
        ASSERT_EQ(messages.Calls().size(), c.buttons == MsgRetryCancel ? 2u : 1u);
        const std::string& text = messages.Calls()[0].text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(messages.Calls()[0].flags & MsgButtonMask, c.buttons);
        // The file is named on the last line.
        const std::size_t lastLine = text.rfind('\n');
        EXPECT_EQ(lastLine == std::string::npos ? "" : fs::path(text.substr(lastLine + 1)).filename().string(), c.where)
            << text;
        EXPECT_EQ(messages.BadAnswers(), 0);

        messages.Clear();
        EXPECT_FALSE(CFooApp::DeliverSaveResult(nobody, GranoSession::NotSaved, path.string(), saved, 500));
        EXPECT_TRUE(messages.Calls().empty());
    }
}

// A main program that did not start this run refuses the report: the user is asked as when no
// main program is there.
TEST(GranoWindow, AReportThatAnotherMainProgramRefusesIsToldAsNotArrived)
{
    RecordingMessageBox messages;
    const std::string title = "qalo (inactive) fremd " + std::to_string(::getpid());
    CopyDataReceiver foreign;
    ASSERT_TRUE(foreign.SetTitle(title));
    int received = 0;
    QObject::connect(&foreign, &CopyDataReceiver::Received, [&] {
        ++received;
        foreign.Refuse();
    });
    messages.Script({MsgResult::Cancel});
    std::atomic<bool> done{false};
    bool delivered = true;
    std::thread sender([&] {
        delivered = CFooApp::DeliverSaveResult(title, GranoSession::Saved, "/labor/daten/sieb.tmp", "", hang::kLimitMs);
        done = true;
    });
    for (const hang::Deadline deadline; !done && !deadline.Passed();) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    sender.join();
    EXPECT_FALSE(delivered);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(messages.Calls().size(), 1u);
}

// A slip left in a mass field for the menu (Alt+D) is refused by a real box once the menu is
// closed, never while the menu bar handles its key: grano keeps running and the mass stays.
TEST(GranoWindow, ASlipLeftForTheMenuIsRefusedOnceTheMenuIsClosed)
{
    HandedOver h("Frostschutzgemisch 0/32");
    QtMessageBoxHandler boxes;
    CMainFrame frame(h.session);
    ASSERT_TRUE(frame.Start());
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, hang::kLimitMs));
    CPropPage1* page = frame.View()->DryPage();
    QLineEdit* mass = page->MassField(0);
    const QString kept = mass->text();
    mass->setFocus();
    mass->selectAll();
    QTest::keyClicks(mass, QStringLiteral("abc"));
    ASSERT_TRUE(mass->hasFocus());

    BoxesAnsweredWithReturn answer;
    const QStringList& told = answer.Told();

    QTest::keyClick(mass, Qt::Key_D, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_TRUE(told.isEmpty()) << answer.Joined();
    // Escape leaves the menu, then the menu bar.
    for (int i = 0;
         i < 3 && (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget())); ++i) {
        QWidget* target =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        QTest::keyClick(target, Qt::Key_Escape);
        QTest::qWait(50);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, hang::kLimitMs));
    QTest::qWait(100);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("\"abc\""))) << told.front().toStdString();
    EXPECT_EQ(mass->text(), kept);
    EXPECT_EQ(page->Model().Masses[0], kept.toStdString());
    EXPECT_TRUE(frame.isVisible());
    answer.Stop();
    RecordingMessageBox messages;
    messages.Script({MsgResult::No});
    frame.close();
}

// A finished grading is never replaced at one key: Return or the keypad's Enter in an entry
// dialog holding no entry hands back nothing, and one holding entries asks before it replaces
// the page's masses, "Nein" keeping the page (and the dialog, with what was typed into it).
TEST(GranoWindow, AnEntryDialogNeverReplacesAGradingAtOneKey)
{
    const struct
    {
        const char* name;
        const char* material;
        std::function<QWidget*(CMainFrame&)> button;
    } dialogs[] = {
        {"Eingabe mit 3 Siebungen", "Frostschutzgemisch 0/32",
         [](CMainFrame& frame) { return GetDlgItem(frame.View(), CGranoView::IdThreeSievings); }},
        {"Eingabe in 2 Stufen", "Frostschutzgemisch 0/32",
         [](CMainFrame& frame) { return GetDlgItem(frame.View(), CGranoView::IdTwoStages); }},
        {"Eingabe mit 4 Spalten", "Gleisschotter",
         [](CMainFrame& frame) {
             QWidget* page = frame.View()->Tabs()->currentWidget();
             return GetDlgItem(page, 1310);
         }},
    };
    for (const auto& d : dialogs) {
        for (const auto& way : {std::pair{false, Qt::Key_Return}, std::pair{true, Qt::Key_Return},
                                std::pair{false, Qt::Key_Enter}, std::pair{true, Qt::Key_Enter}}) {
            const bool typed = way.first;
            const Qt::Key key = way.second;
            SCOPED_TRACE(std::string(d.name) + (typed ? ", an entry" : ", no entry")
                         + (key == Qt::Key_Enter ? ", keypad Enter" : ", Return"));
            RecordingMessageBox messages;
            HandedOver h(d.material);
            // Masses typed on the page, no earlier special entry: the dialogs open empty.
            for (const int part : {3, 5, 6})
                h.session.Record().SetFieldPart(Fld::SievingResults, part, "");
            CMainFrame frame(h.session);
            ASSERT_TRUE(frame.Start());
            frame.show();
            frame.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, hang::kLimitMs));
            SievingPageModel& page = frame.View()->ModePage();
            ASSERT_TRUE(page.HoldsMasses());
            const auto masses = page.Masses;
            const std::string method = h.session.Record().GetFieldPart(Fld::SievingResults, SieveRes::Method);
            QWidget* button = d.button(frame);
            ASSERT_TRUE(button && button->isVisible() && button->isEnabled());

            bool stillOpen = false;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<CEntryGridDlg*>(QApplication::activeModalWidget());
                ASSERT_TRUE(dialog);
                QLineEdit* first = dialog->Field(1100);
                first->setFocus();
                if (typed)
                    QTest::keyClicks(first, QStringLiteral("100"));
                QTest::keyClick(first, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                QTest::qWait(50);
                stillOpen = dialog->isVisible();
                if (stillOpen)
                    QTest::keyClick(dialog, Qt::Key_Escape);
            });
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::qWait(50);

            if (typed) {
                ASSERT_EQ(messages.Calls().size(), 1u);
                EXPECT_NE(messages.Calls().front().text.find("Rückstände"), std::string::npos);
                EXPECT_EQ(messages.Calls().front().flags & MsgButtonMask, MsgYesNo);
                EXPECT_EQ(messages.Calls().front().answer, MsgResult::No) << "the default answer";
                EXPECT_TRUE(stillOpen);
            } else {
                EXPECT_TRUE(messages.Calls().empty());
                EXPECT_FALSE(stillOpen);
            }
            EXPECT_TRUE(page.Masses == masses);
            EXPECT_EQ(h.session.Record().GetFieldPart(Fld::SievingResults, SieveRes::Method), method);
            EXPECT_FALSE(frame.View()->HasUnsavedChanges());
            messages.Script({MsgResult::No});
            frame.close();
        }
    }
}
