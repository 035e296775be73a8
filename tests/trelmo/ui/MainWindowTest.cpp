// The main window on a copy of the sample data folder: list, panel, frame commands, layout
// that survives a restart, closing that saves, the copy-data channel, and a picture of it.
#include "common/LanguageGlobals.h"
#include "common/ProductVersion.h"
#include "common/Translate.h"
#include "common/ui/CommandIds.h"
#include "common/ui/ControlIds.h"
#include "common/ui/CopyDataReceiver.h"
#include "common/ui/CopyDataSender.h"
#include "common/ui/EditRecentListDlg.h"
#include "common/ui/EinstellungenStatistikenDlg.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/Splash.h"
#include "common/ui/StatusSortierungDlg.h"
#include "common/ui/VersionsUndSystemDatenDlg.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UserInput.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "trelmo/records/CustomerMap.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/QaloDoc.h"
#include "trelmo/shell/RecordListLayout.h"
#include "trelmo/shell/SelectionUpdate.h"
#include "trelmo/ui/AboutDlg.h"
#include "trelmo/ui/AnzeigeBermerkungDlg.h"
#include "trelmo/ui/ArchivierenDlg.h"
#include "trelmo/ui/ArchivierungsProtokollDlg.h"
#include "trelmo/ui/ButtonListbox.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/DearchivierenDlg.h"
#include "trelmo/ui/DearchivierungsProtokollDlg.h"
#include "trelmo/ui/EinstellungenAllgDlg.h"
#include "trelmo/ui/EinstellungenDlg.h"
#include "trelmo/ui/ExListCtrl.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/ImportStatistikDlg.h"
#include "trelmo/ui/KWwaehlenDlg.h"
#include "trelmo/ui/KundeNeuAendernDlg.h"
#include "trelmo/ui/KundenVerwaltungDlg.h"
#include "trelmo/ui/LockHinweisDlg.h"
#include "trelmo/ui/MainFrame.h"
#include "trelmo/ui/RecordTableModel.h"
#include "trelmo/ui/StatistikDlg.h"
#include "trelmo/ui/ZelkungsverwaltungDlg.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The main window of the program on a fresh copy of the sample data folder.
class MainWindowTest : public SampleDataWindowTest
{
protected:
    void SetUp() override
    {
        SampleDataWindowTest::SetUp();
        m_app.SetPermission(false, true);
    }

    CMainFrame& Open()
    {
        CreateDocumentAndWindow();
        m_frame->ActivateFrame();
        return ShowWindow();
    }

    // Closes as the user does; true when the window accepted.
    bool Close()
    {
        const bool closed = m_frame->close();
        Settle();
        return closed;
    }

    std::vector<std::string> ColumnTexts(int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Model().rowCount(); ++row)
            texts.push_back(Model().index(row, column).data().toString().toStdString());
        return texts;
    }

    // Leaves taking the selection to the view's own timer; the focus on the last row.
    void Select(const std::vector<int>& rows)
    {
        QItemSelectionModel* selection = View().List()->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(Model().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!rows.empty())
            selection->setCurrentIndex(Model().index(rows.back(), 0), QItemSelectionModel::NoUpdate);
        Settle();
    }
};

} // namespace

TEST_F(MainWindowTest, ListHoldsEveryRecordInTheSavedOrder)
{
    CMainFrame& frame = Open();
    ASSERT_EQ(Model().rowCount(), 46);
    EXPECT_TRUE(m_doc->Records().empty()); // the list owns them now
    EXPECT_EQ(MainState().KnownTestNumbers.size(), 46u);
    EXPECT_EQ(frame.windowTitle().toStdString(), std::string("qalo ") + kProductVersion + " - READER");

    // Saved sort "1;109;1;0": test date descending, ties by test number.
    const std::vector<std::string> dates = ColumnTexts(9);
    for (size_t i = 1; i < dates.size(); ++i)
        EXPECT_GE(dates[i - 1], dates[i]) << i;
    EXPECT_EQ(View().SortKeys().Format(), "1;109;1;0");
    // Saved order: material designation third.
    EXPECT_EQ(View().List()->horizontalHeader()->logicalIndex(2), 4);
    EXPECT_EQ(View().List()->horizontalHeader()->sectionSize(4), 290);
    EXPECT_EQ(Model().headerData(16, Qt::Horizontal, Qt::DisplayRole).toString(), "Siebung");

    // Every customer named in a record is in the map and in kunden.dat.
    EXPECT_EQ(CustomerMap().count("240902151230-12-3"), 1u);
    EXPECT_EQ(CustomerMap().count(""), 1u);
}

TEST_F(MainWindowTest, MenuAndToolbarOfferOnlyCommandsThatExist)
{
    CMainFrame& frame = Open();
    const QList<QAction*> popups = frame.menuBar()->actions();
    ASSERT_EQ(popups.size(), 4);
    EXPECT_EQ(popups[0]->text(), "&Datei");
    EXPECT_EQ(popups[3]->text(), "&?");
    int buttons = 0;
    for (QAction* action : frame.ToolBar()->actions())
        buttons += action->isSeparator() ? 0 : 1;
    EXPECT_EQ(buttons, 17);

    struct Expect
    {
        int id;
        bool enabled;
    };
    // The view-only program: settings, tips, companions and the column reset stay usable; what
    // changes records does not; archive, dearchive and import work there too; commands still to
    // come are disabled.
    const Expect expected[] = {{57665, true}, {32818, true},  {40003, true}, {40004, true},  {10004, true},
                               {9101, true},  {57607, false}, {9001, true},  {9003, true},   {9011, true},
                               {9013, true},  {9014, true},   {10007, true}, {10005, false}, {9213, false},
                               {9216, false}, {9002, false},  {9012, false}, {32783, false}, {9004, true},
                               {9005, false}, {9103, false},  {9102, true},  {9104, true}};
    frame.Commands().UpdateAll();
    for (const Expect& e : expected) {
        QAction* action = frame.Commands().Find(e.id);
        ASSERT_NE(action, nullptr) << e.id;
        EXPECT_EQ(action->isEnabled(), e.enabled) << e.id;
        EXPECT_FALSE(action->icon().isNull() && CommandIds::Find(frame.ToolBar(), e.id)) << e.id;
    }
    EXPECT_TRUE(frame.Commands().Find(40003)->isChecked()); // LangCode "de"
    EXPECT_FALSE(frame.Commands().Find(40004)->isChecked());
    EXPECT_EQ(frame.Commands().Find(57607)->statusTip(), "Drucken");

    // The layout reset for the next start.
    frame.Commands().Run(10004);
    EXPECT_EQ(m_app.App().GetProfileInt("Allgemeines", "ResetLayout", 0), 1);
    EXPECT_EQ(CAboutDlg::ProductLine("07.01.2025"), std::string("qalo ") + kProductVersion + "  ( 07.01.2025 )");
}

TEST_F(MainWindowTest, SelectionUpdatesPanelStatusBarAndTestParts)
{
    CMainFrame& frame = Open();
    CForm1View& view = View();
    // Without a selection there is nothing to delete or mix; no selected rows share one tower.
    for (int id : {CForm1View::IdDelete, CForm1View::IdMixModule})
        EXPECT_FALSE(view.PanelButton(id)->isEnabled()) << id;
    EXPECT_TRUE(view.PanelButton(CForm1View::IdMaterialStatistics)->isEnabled());
    int deletes = 0;
    for (int id : {CForm1View::IdDelete, CForm1View::IdMaterialStatistics, CForm1View::IdMixModule})
        view.SetPanelCommand(id, [&deletes] { ++deletes; });

    const int ballast = RowOfNumber("12-3-25026");
    const int sand = RowOfNumber("12-3-25004");
    const int gravel = RowOfNumber("12-3-25005");
    ASSERT_GE(ballast, 0);
    const int updatesBefore = view.SelectionUpdates();
    Select({ballast});
    // Several changes in one turn of the loop give one update.
    EXPECT_EQ(view.SelectionUpdates(), updatesBefore + 1);
    EXPECT_TRUE(Model().Record(ballast)->m_currentRow);
    EXPECT_EQ(
        frame.StatusText().toStdString(),
        "Markiert: 1     12-3-25026        31,5/63 Gleisschotter (neu) - Nasssiebung (DIN EN 13450 / DBS 918061)");
    CButtonListbox& parts = *view.TestParts();
    EXPECT_TRUE(parts.RailwayMode());
    EXPECT_EQ(parts.count(), 9);
    EXPECT_EQ(parts.height(), 9 * 28 + 2);
    EXPECT_TRUE(parts.IsAvailable(0));
    EXPECT_EQ(parts.GetKey(2), "VA_GS_KORNFORM");
    EXPECT_EQ(parts.StatusOf("VA_GRUND"), 1);
    EXPECT_EQ(parts.StatusOf("VA_SIEBL"), 8);
    EXPECT_TRUE(view.PanelButton(CForm1View::IdDelete)->isEnabled());

    Select({sand});
    EXPECT_FALSE(parts.RailwayMode());
    EXPECT_EQ(parts.count(), 15);
    EXPECT_EQ(parts.height(), 15 * 28 + 2);
    EXPECT_FALSE(Model().Record(ballast)->m_currentRow);
    EXPECT_TRUE(view.SelectedRecordHasTestPart("VA_SANDEQ"));
    const int refills = parts.RefillCount();
    Select({gravel});
    EXPECT_EQ(parts.RefillCount(), refills); // same mode: the list is not rebuilt

    // Two records with different sieve towers.
    Select({sand, gravel});
    EXPECT_FALSE(view.PanelButton(CForm1View::IdMaterialStatistics)->isEnabled());
    EXPECT_TRUE(view.PanelButton(CForm1View::IdMixModule)->isEnabled());
    EXPECT_FALSE(Model().Record(sand)->m_currentRow);
    EXPECT_EQ(frame.StatusText().toStdString(), "Markiert: 2     ");
    Select({sand, RowOfNumber("12-3-25015")});
    EXPECT_TRUE(view.PanelButton(CForm1View::IdMaterialStatistics)->isEnabled());

    std::vector<int> many;
    for (int row = 0; row < 21; ++row)
        many.push_back(row);
    Select(many);
    EXPECT_FALSE(view.PanelButton(CForm1View::IdMixModule)->isEnabled());
    many.pop_back();
    Select(many);
    EXPECT_TRUE(view.PanelButton(CForm1View::IdMixModule)->isEnabled());
    Select({});
    EXPECT_FALSE(view.PanelButton(CForm1View::IdDelete)->isEnabled());
    EXPECT_TRUE(view.PanelButton(CForm1View::IdMaterialStatistics)->isEnabled());
    // The view-only program offers no new test number.
    EXPECT_FALSE(view.PanelButton(CForm1View::IdNew)->isEnabled());
    view.SetPanelCommand(CForm1View::IdNew, [] {});
    EXPECT_FALSE(view.PanelButton(CForm1View::IdNew)->isEnabled());

    // With two rows selected and the focus on a third, commands work on the first selected.
    Select({3, 7});
    View().List()->selectionModel()->setCurrentIndex(Model().index(5, 0), QItemSelectionModel::NoUpdate);
    int row = -1;
    EXPECT_EQ(view.GetSelectedRecord(&row), Model().Record(3));
    EXPECT_EQ(row, 3);
    RecordingMessageBox boxes;
    MainState().GranoRunning = true;
    EXPECT_EQ(view.GetSelectedRecord(&row), nullptr);
    EXPECT_EQ(boxes.Calls().size(), 1u);
    MainState().GranoRunning = false;
    EXPECT_EQ(deletes, 0);
}

TEST_F(MainWindowTest, ColumnClicksSortByTwoKeysAndSurviveARestart)
{
    Open();
    CForm1View& view = View();
    // The direction flips with every click, whichever column; start from ascending.
    view.OnColumnClick(3);
    if (view.SortKeys().Primary.parameter != 3)
        view.OnColumnClick(3);
    EXPECT_EQ(view.SortKeys().Primary.parameter, 3);
    view.OnColumnClick(4); // descending now
    EXPECT_EQ(view.SortKeys().Format(), "1;104;1;3");
    const std::vector<std::string> kinds = ColumnTexts(3);
    const std::vector<std::string> names = ColumnTexts(4);
    for (size_t i = 1; i < names.size(); ++i) {
        ASSERT_GE(names[i - 1], names[i]) << i;
        if (names[i - 1] == names[i]) {
            EXPECT_LE(kinds[i - 1], kinds[i]) << i; // ties by the secondary key
        }
    }
    // The status column opens the status sort; a cancelled dialog changes nothing.
    const std::vector<std::string> before = ColumnTexts(0);
    view.ApplyStatusSortChoice(-1);
    EXPECT_EQ(ColumnTexts(0), before);
    view.ApplyStatusSortChoice(3);
    EXPECT_EQ(view.SortKeys().Format(), "2;3;1;104");
    EXPECT_FALSE(Model().Record(0)->GetFieldPart(Fld::Basic, Basic::Remark).empty()); // records with a remark first

    // A selected record stays selected while the rows move.
    const int ballast = RowOfNumber("12-3-25026");
    Select({ballast});
    const CVersuch* selected = Model().Record(ballast);
    view.OnColumnClick(0);
    ASSERT_EQ(view.SelectedRows().size(), 1u);
    EXPECT_EQ(Model().Record(view.SelectedRows()[0]), selected);

    // Layout changes, then a restart.
    QHeaderView* header = view.List()->horizontalHeader();
    header->resizeSection(6, 123);
    header->moveSection(header->visualIndex(16), 0);
    const std::string sortKeys = view.SortKeys().Format();
    const std::vector<std::string> order = ColumnTexts(0);
    ASSERT_TRUE(Close());
    EXPECT_EQ(m_app.App().GetProfileString("Layout", "SortOrder", ""), sortKeys);

    Open();
    header = View().List()->horizontalHeader();
    EXPECT_EQ(header->sectionSize(6), 123);
    EXPECT_EQ(header->logicalIndex(0), 16);
    EXPECT_EQ(View().SortKeys().Format(), sortKeys);
    EXPECT_EQ(ColumnTexts(0), order);
}

TEST_F(MainWindowTest, ClosingSavesMarksAndAFailedSaveKeepsTheWindowOpen)
{
    CMainFrame& frame = Open();
    const int row = RowOfNumber("12-3-25027");
    Select({row});
    View().SetMarks(2);
    View().ToggleMark();
    // F12 and Alt+5 in the list.
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QApplication::sendEvent(View().List(), &f12);
    QKeyEvent alt5(QEvent::KeyPress, Qt::Key_5, Qt::AltModifier);
    QApplication::sendEvent(View().List(), &alt5);
    const CVersuch* record = Model().Record(row);
    EXPECT_EQ(record->GetFieldPart(Fld::MaterialTexts, Marks::ColourMark), "2");
    EXPECT_EQ(record->GetFieldPart(Fld::Basic, Basic::StatMark), "0");
    EXPECT_EQ(record->GetFieldPart(Fld::MaterialTexts, Marks::Highlight), "1");
    EXPECT_EQ(record->GetFieldPart(Fld::MaterialTexts, Marks::MaterialDigit), "5");
    // Not saved yet.
    for (const CVersuch& stored : StoredRecords()) {
        if (stored.GetFieldPart(Fld::Basic, Basic::TestNumber) == "12-3-25027") {
            EXPECT_EQ(stored.GetFieldPart(Fld::MaterialTexts, Marks::ColourMark), "");
        }
    }

    // The data folder goes away: the save fails, the user cancels, the window stays.
    const fs::path moved = m_app.Folder() / "weg";
    fs::rename(m_data, moved);
    {
        RecordingMessageBox boxes;
        boxes.Script({MsgResult::Cancel});
        EXPECT_FALSE(Close());
        EXPECT_TRUE(frame.isVisible());
        ASSERT_FALSE(boxes.Calls().empty());
        EXPECT_EQ(boxes.Calls().back().flags & MsgButtonMask, unsigned(MsgRetryCancel));
    }
    fs::rename(moved, m_data);
    EXPECT_TRUE(Close());
    EXPECT_FALSE(frame.isVisible());
    int found = 0;
    for (const CVersuch& stored : StoredRecords()) {
        if (stored.GetFieldPart(Fld::Basic, Basic::TestNumber) == "12-3-25027") {
            ++found;
            EXPECT_EQ(stored.GetFieldPart(Fld::MaterialTexts, Marks::ColourMark), "2");
            EXPECT_EQ(stored.GetFieldPart(Fld::MaterialTexts, Marks::MaterialDigit), "5");
        }
    }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(StoredRecords().size(), 46u);
}

TEST_F(MainWindowTest, CustomerManagementIsBoundInThePlantEdition)
{
    m_app.SetPermission(true, true);
    CMainFrame& frame = Open();
    frame.Commands().UpdateAll();
    QAction* command = frame.Commands().Find(9002);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());

    // Another workstation added a customer meanwhile: the command reads the file again after
    // its dialog.
    CustomerMapType file = CustomerMap();
    file["250101120000-12-3"] = "Nachtrag GmbH";
    ASSERT_TRUE(SaveCustomerMap(file, m_data));
    int listed = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CKundenVerwaltungDlg*>(window); dialog && dialog->isVisible()) {
                listed = dialog->List()->topLevelItemCount();
                dialog->reject();
            }
        }
    });
    EXPECT_TRUE(frame.Commands().Run(9002));
    EXPECT_EQ(listed, static_cast<int>(file.size()) - 1); // every customer with an ID
    EXPECT_EQ(CustomerMap().at("250101120000-12-3"), "Nachtrag GmbH");
}

TEST_F(MainWindowTest, RowsAreDrawnWithTheirStatusStrip)
{
    Open();
    CForm1View& view = View();
    const int ballast = RowOfNumber("12-3-25026");
    const int sand = RowOfNumber("12-3-25004");
    view.List()->scrollTo(Model().index(ballast, 0));
    Select({ballast});
    view.List()->viewport()->repaint();
    const QImage image = view.List()->viewport()->grab().toImage();

    const QRect status = view.List()->visualRect(Model().index(ballast, 1));
    const int y = status.center().y();
    auto bar = [&](int j) { return image.pixelColor(status.left() + 3 + 7 * j + 2, y); };
    EXPECT_EQ(bar(0), QColor(0, 0, 0));       // basic data done
    EXPECT_EQ(bar(1), QColor(0, 191, 0));     // grading meets the requirements
    EXPECT_EQ(bar(2), QColor(255, 255, 255)); // particle shape not done (white in a black frame)
    EXPECT_EQ(image.pixelColor(status.left() + 3 + 14, status.top() + 3), QColor(0, 0, 0));
    // Nine positions for railway ballast: none at the tenth.
    EXPECT_EQ(bar(9), QColor(0xC0, 0xC0, 0x50));
    // The one selected row with its current-row mark.
    EXPECT_EQ(image.pixelColor(status.left() + 100, status.top() + 1), QColor(0xC0, 0xC0, 0x50));

    // The railway-ballast designation in blue.
    const QRect name = view.List()->visualRect(Model().index(ballast, 4));
    bool blue = false;
    for (int x = name.left(); x < name.right() && !blue; ++x)
        for (int yy = name.top(); yy < name.bottom() && !blue; ++yy)
            blue = image.pixelColor(x, yy) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);

    // An unselected ordinary record: grey where it has no test part.
    view.List()->scrollTo(Model().index(sand, 0));
    Select({});
    view.List()->viewport()->repaint();
    const QImage plain = view.List()->viewport()->grab().toImage();
    const QRect sandStatus = view.List()->visualRect(Model().index(sand, 1));
    const int sy = sandStatus.center().y();
    EXPECT_EQ(plain.pixelColor(sandStatus.left() + 3 + 7 * 2 + 2, sy), QColor(0xBF, 0xBF, 0xBF)); // no VA_KORNF
    EXPECT_EQ(plain.pixelColor(sandStatus.left() + 3 + 7 * 1 + 2, sy), QColor(0, 191, 0));
    EXPECT_EQ(plain.pixelColor(sandStatus.left() + 100, sandStatus.top() + 1), QColor(255, 255, 255));
}

// The marks of the status column never overlap, whatever the list's font: "Stat" is struck
// from end to end and the colour and remark marks follow it. Where the font leaves room, the
// marks keep their offsets.
TEST_F(MainWindowTest, StatusMarksDoNotOverlap)
{
    for (const char* face : {"Liberation Sans", "DejaVu Sans", "Liberation Serif"}) {
        for (int pixels : {8, 11, 13, 16, 20, 28}) {
            QFont font(QString::fromLatin1(face));
            font.setPixelSize(pixels);
            const QFontMetrics metrics(font);
            const auto places = CRecordRowDelegate::PlaceMarks(metrics, 18);
            const std::string name = std::string(face) + " " + std::to_string(pixels) + "px";
            EXPECT_GE(places.stat.left(), CRecordRowDelegate::kStatX) << name;
            EXPECT_GE(places.stat.width(), metrics.horizontalAdvance(QStringLiteral("Stat"))) << name;
            EXPECT_FALSE(places.stat.intersects(places.colour)) << name;
            EXPECT_FALSE(places.colour.intersects(places.remark)) << name;
            EXPECT_LT(places.stat.right(), places.colour.left()) << name;
            EXPECT_LT(places.colour.right(), places.remark.left()) << name;
            if (metrics.horizontalAdvance(QStringLiteral("Stat")) + 3 <= 25) {
                EXPECT_EQ(places.colour.left(), CRecordRowDelegate::kColourMarkX) << name;
                EXPECT_EQ(places.remark.left(), CRecordRowDelegate::kRemarkX) << name;
            }
        }
    }

    // As drawn: a record with every mark, in a wide font. Blue (the strike) reaches the end of
    // "Stat", and no column of pixels holds both the word's ink and the colour mark's red.
    Open();
    CForm1View& view = View();
    QFont wide = view.List()->font();
    wide.setPixelSize(22);
    view.List()->setFont(wide);
    const int row = RowOfNumber("12-3-25009");
    CVersuch* record = Model().Record(row);
    record->SetFieldPart(Fld::Basic, Basic::StatMark, "0");
    record->SetFieldPart(Fld::MaterialTexts, Marks::ColourMark, "2");
    Model().List().RefreshRow(row);
    view.List()->setColumnWidth(1, 260);
    view.List()->scrollTo(Model().index(row, 0));
    Select({});
    view.List()->viewport()->repaint();
    const QImage image = view.List()->viewport()->grab().toImage();
    const QRect status = view.List()->visualRect(Model().index(row, 1));
    const auto places = CRecordRowDelegate::PlaceMarks(QFontMetrics(wide), status.height());
    int strikeEnd = -1;
    int markStart = -1;
    for (int x = status.left(); x <= status.right(); ++x) {
        for (int y = status.top(); y <= status.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(255, 0, 0))
                strikeEnd = x - status.left();
            if (c == QColor(0xBF, 0, 0) && markStart < 0)
                markStart = x - status.left();
        }
    }
    EXPECT_GE(strikeEnd, places.stat.right() - 1);
    EXPECT_GT(markStart, strikeEnd);
}

// The remark mark ends inside the status column in either language: at the sample's saved
// width the longer English mark takes a smaller font instead of being cut at the edge; where
// the column has room it keeps the list's font.
TEST_F(MainWindowTest, RemarkMarkEndsInsideTheStatusColumn)
{
    struct Case
    {
        const char* language;
        int width; // of the status column; 0 keeps the sample's saved width
        bool listFont;
    };
    const int defaultWidth = CRecordListLayout::Parse("", "", false).widths.at(CRecordListLayout::kStatusColumn);
    const Case cases[] = {{"de", 0, true},
                          {"en", 0, false},
                          {"en", 190, false},
                          {"de", defaultWidth, true},
                          {"en", defaultWidth, false},
                          {"de", 260, true},
                          {"en", 260, true}};
    for (const Case& c : cases) {
        const std::string name = std::string(c.language) + " " + std::to_string(c.width);
        LanguageTestFolder language;
        language.UseShippedEnglish();
        Language().LanguageCode = c.language;
        Open();
        CExListCtrl* list = View().List();
        if (c.width > 0)
            list->setColumnWidth(CRecordListLayout::kStatusColumn, c.width);
        const int row = RowOfNumber("12-3-25009");
        list->scrollTo(Model().index(row, 0));
        Select({});
        list->viewport()->repaint();
        const QImage image = list->viewport()->grab().toImage();
        const QRect status = list->visualRect(Model().index(row, CRecordListLayout::kStatusColumn));

        const QString mark = QString::fromStdString(TranslatedText(5100, "i.B."));
        const QFont font = CRecordRowDelegate::RemarkFont(list->font(), status.width(), status.height());
        const int left = CRecordRowDelegate::PlaceMarks(QFontMetrics(list->font()), status.height()).remark.left();
        EXPECT_LE(left + QFontMetrics(font).horizontalAdvance(mark), status.width()) << name;
        EXPECT_EQ(font == list->font(), c.listFont) << name;

        // As drawn: the mark's ink stops short of the column's edge.
        int inkEnd = -1;
        for (int x = status.left() + left; x <= status.right(); ++x)
            for (int y = status.top(); y <= status.bottom(); ++y) {
                const QColor p = image.pixelColor(x, y);
                if (p.blue() - p.red() > 60 && p.blue() - p.green() > 60)
                    inkEnd = x;
            }
        EXPECT_GT(inkEnd, status.left() + left) << name;
        EXPECT_LT(inkEnd, status.right()) << name;
        m_frame.reset();
        m_doc.reset();
    }
}

TEST_F(MainWindowTest, RemarkPopUpFollowsTheMouse)
{
    Open();
    CForm1View& view = View();
    const int row = RowOfNumber("12-3-25009");
    ASSERT_GE(row, 0);
    view.List()->scrollTo(Model().index(row, 0));
    Settle();
    CAnzeigeBermerkungDlg* remark = view.RemarkWindow();
    const QRect status = view.List()->visualRect(Model().index(row, 1));
    const int markX = CRecordRowDelegate::PlaceMarks(QFontMetrics(view.List()->font()), status.height()).remark.left();
    const QPoint onMark(status.left() + markX + 4, status.center().y());
    view.List()->TrackRemark(onMark, QPoint(300, 300));
    EXPECT_TRUE(remark->isVisible());
    EXPECT_EQ(remark->Text(), "Probe bei Frost entnommen\nWassergehalt nachprüfen");
    EXPECT_EQ(remark->Title(), "12-3-25009  Frostschutzgemisch 0/32");
    EXPECT_EQ(remark->pos(), QPoint(320, 290));

    view.List()->TrackRemark(onMark + QPoint(15, 0), QPoint(315, 300));
    EXPECT_FALSE(remark->isVisible());

    const int quiet = RowOfNumber("12-3-25004");
    const QRect other = view.List()->visualRect(Model().index(quiet, 1));
    view.List()->TrackRemark(QPoint(other.left() + markX + 4, other.center().y()), QPoint(300, 300));
    EXPECT_FALSE(remark->isVisible());
}

TEST_F(MainWindowTest, LanguageSwitchTranslatesMenuAndTestParts)
{
    LanguageTestFolder language;
    Language().LanguageCode = "de";
    language.Write(LanguageTestFolder::Header() + "\r\n[MsgString]\r\nIDS-5001=Basic data\r\nIDS-5002=Grading"
                   + "\r\n[Menu-128]\r\nPOS-0=&File\r\nIDM-57665=E&xit\r\n");
    CMainFrame& frame = Open();
    frame.SwitchLanguage("en");
    EXPECT_EQ(m_app.App().GetProfileString("General", "LangCode", ""), "en");
    frame.Commands().UpdateAll();
    EXPECT_TRUE(frame.Commands().Find(40004)->isChecked());
    EXPECT_FALSE(frame.Commands().Find(40003)->isChecked());
    EXPECT_EQ(View().TestParts()->item(0)->text(), "Basic data");
    EXPECT_EQ(View().TestParts()->item(1)->text(), "Grading");
    EXPECT_EQ(frame.menuBar()->actions()[0]->text(), "&File");
    EXPECT_EQ(frame.Commands().Find(57665)->text(), "E&xit");

    frame.SwitchLanguage("de");
    EXPECT_EQ(View().TestParts()->item(0)->text(), "Grunddaten");
    EXPECT_EQ(frame.Commands().Find(57665)->text(), "&Beenden");
}

TEST_F(MainWindowTest, CopyDataReportEndsTheSieveAnalysisMark)
{
    CMainFrame& frame = Open();
    // The senders here are this process, which the main program did not start: its periodic
    // watch on the started sieve analysis would end each run before the report arrives.
    for (QTimer* timer : frame.findChildren<QTimer*>())
        timer->stop();
    // A report from a sieve analysis this program did not start is refused; the run goes on.
    MainState().GranoRunning = true;
    MainState().GranoProcess = ::getpid() + 1;
    frame.setWindowTitle(QString::fromUtf8(kInactiveMainTitle));
    Settle();
    {
        CopyDataStatus status = CopyDataStatus::Failed;
        std::atomic<bool> sent{false};
        std::thread sender([&] {
            status = CopyDataSender::Send(kInactiveMainTitle, "GESPEICHERT", nullptr, hang::kLimitMs);
            sent = true;
        });
        for (const hang::Deadline deadline; !sent && !deadline.Passed();)
            Settle();
        sender.join();
        EXPECT_EQ(status, CopyDataStatus::Refused);
        Settle();
        EXPECT_TRUE(MainState().GranoRunning);
        EXPECT_EQ(frame.windowTitle().toStdString(), kInactiveMainTitle);
    }
    for (const char* report : {"GESPEICHERT", "NICHT GESPEICHERT"}) {
        MainState().GranoRunning = true;
        // The sender runs in this process here.
        MainState().GranoProcess = ::getpid();
        frame.setWindowTitle(QString::fromUtf8(kInactiveMainTitle));
        Settle();
        std::string error;
        CopyDataStatus status = CopyDataStatus::Failed;
        std::thread sender([&] { status = CopyDataSender::Send(kInactiveMainTitle, report, &error, hang::kLimitMs); });
        for (const hang::Deadline deadline; MainState().GranoRunning && !deadline.Passed();)
            Settle();
        sender.join();
        EXPECT_EQ(status, CopyDataStatus::Delivered) << error;
        EXPECT_FALSE(MainState().GranoRunning) << report;
        EXPECT_EQ(frame.windowTitle().toStdString(), std::string("qalo ") + kProductVersion + " - READER") << report;
    }
}

// While the sieve analysis works on a record it reports to this window: closing it, from the
// menu or the window, is refused as record commands are, until the run has ended.
TEST_F(MainWindowTest, ClosingIsRefusedWhileTheSieveAnalysisWorks)
{
    CMainFrame& frame = Open();
    RecordingMessageBox boxes;
    MainState().GranoRunning = true;
    // No process to watch here: the run lasts until the test ends it.
    MainState().GranoProcess = -1;
    frame.Commands().Find(57665)->trigger();
    Settle();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(Close());
    EXPECT_TRUE(frame.isVisible());
    ASSERT_EQ(boxes.Calls().size(), 2u);
    for (const auto& call : boxes.Calls())
        EXPECT_NE(call.text.find("Kornsummenlinienprogramm"), std::string::npos) << call.text;
    MainState().GranoRunning = false;
    EXPECT_TRUE(Close());
}

// Where another window of this desktop already holds the inactive title, the sieve analysis's
// report cannot arrive: the user is told when the run starts, not left waiting for it.
TEST_F(MainWindowTest, AHandBackThatCannotBeReceivedIsToldAtOnce)
{
    CMainFrame& frame = Open();
    CopyDataReceiver holder;
    ASSERT_TRUE(holder.SetTitle(kInactiveMainTitle));
    RecordingMessageBox boxes;
    MainState().GranoRunning = true;
    frame.setWindowTitle(QString::fromUtf8(kInactiveMainTitle));
    Settle();
    EXPECT_FALSE(frame.CopyData()->IsListening());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("already has the title"), std::string::npos) << boxes.Calls()[0].text;
    MainState().GranoRunning = false;
}

TEST_F(MainWindowTest, PlacementIsStoredAndRestored)
{
    CMainFrame& frame = Open();
    frame.setGeometry(40, 50, 900, 640);
    Settle();
    ASSERT_TRUE(Close());
    EXPECT_EQ(m_app.App().GetProfileInt("Layout", "x1", -1), frame.normalGeometry().left());
    EXPECT_EQ(m_app.App().GetProfileInt("Layout", "x2", -1) - m_app.App().GetProfileInt("Layout", "x1", -1), 900);

    // A corner beyond the screen comes back onto it.
    m_app.App().WriteProfileInt("Layout", "x1", 5000);
    m_app.App().WriteProfileInt("Layout", "x2", 5600);
    m_frame.reset();
    m_doc = std::make_unique<CQaloDoc>();
    ASSERT_TRUE(m_doc->OnNewDocument(m_data, MainState()));
    m_frame = std::make_unique<CMainFrame>(*m_doc, m_data);
    ASSERT_TRUE(m_frame->Create());
    m_frame->ActivateFrame();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LT(m_frame->geometry().left(), screen.width());
    EXPECT_GE(m_frame->geometry().left(), screen.width() - 64);
}

// What the user reads in full: every menu, the nested language menu and the context menu in
// the enlarged menu font, and each test part's whole name on hover.
TEST_F(MainWindowTest, MenusAndTestPartNamesAreShownWhole)
{
    CMainFrame& frame = Open();
    const int size = QFontInfo(frame.menuBar()->font()).pixelSize();
    const auto menus = frame.findChildren<QMenu*>();
    EXPECT_GE(menus.size(), 6);
    for (const QMenu* menu : menus)
        EXPECT_EQ(QFontInfo(menu->font()).pixelSize(), size) << menu->title().toStdString();

    Select({RowOfNumber("12-3-25026")}); // railway ballast: "Umweltverträglichkeit"
    bool longName = false;
    for (int i = 0; i < View().TestParts()->count(); ++i) {
        const QListWidgetItem* item = View().TestParts()->item(i);
        EXPECT_EQ(item->toolTip(), item->text());
        longName |= item->text() == QString::fromUtf8("Umweltverträglichkeit");
    }
    EXPECT_TRUE(longName);
}

namespace {

// The letter that a window or menu text marks for Alt (lower case), 0 when it marks none.
QChar AccessKey(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

} // namespace

// The panel buttons and menu entries reached by Alt and a letter in German are reached so in
// English too, and no letter leads to two of them: not among the menu bar and the panel
// buttons (one window), not within one menu.
TEST_F(MainWindowTest, EnglishButtonsAndMenusKeepTheGermanAccessKeys)
{
    // Groups of texts that share the Alt letters, each text under a name that is the same in
    // both languages.
    using Groups = std::map<std::string, std::map<std::string, QString>>;
    const auto texts = [this](const char* code) {
        LanguageTestFolder language;
        language.UseShippedEnglish();
        Language().LanguageCode = code;
        CMainFrame& frame = Open();
        Groups groups;
        for (int id : {CForm1View::IdNew, CForm1View::IdDelete, CForm1View::IdPeriodStatistics,
                       CForm1View::IdMaterialStatistics, CForm1View::IdMixModule})
            groups["window"]["button " + std::to_string(id)] = View().PanelButton(id)->text();
        const QList<QAction*> bar = frame.menuBar()->actions();
        for (int i = 0; i < bar.size(); ++i)
            groups["window"]["menu " + std::to_string(i)] = bar[i]->text();
        const auto menus = frame.findChildren<QMenu*>();
        for (int m = 0; m < menus.size(); ++m) {
            const QList<QAction*> actions = menus[m]->actions();
            for (int i = 0; i < actions.size(); ++i) {
                if (!actions[i]->isSeparator())
                    groups["menu " + std::to_string(m)][std::to_string(i)] = actions[i]->text();
            }
        }
        m_frame.reset();
        m_doc.reset();
        return groups;
    };
    const Groups german = texts("de");
    const Groups english = texts("en");
    ASSERT_EQ(english.size(), german.size());
    int keys = 0;
    for (const auto& [group, entries] : german) {
        std::map<QChar, std::string> taken;
        for (const auto& [name, text] : entries) {
            const QString shown = english.at(group).at(name);
            const std::string where =
                group + " " + name + ": \"" + text.toStdString() + "\" -> \"" + shown.toStdString() + "\"";
            if (AccessKey(text).isNull())
                continue;
            ++keys;
            const QChar key = AccessKey(shown);
            EXPECT_FALSE(key.isNull()) << where;
            if (key.isNull())
                continue;
            const auto [other, fresh] = taken.emplace(key, where);
            EXPECT_TRUE(fresh) << "the letter of " << where << " leads to " << other->second << " too";
        }
    }
    EXPECT_GE(keys, 25);
}

// A lone Alt shows every test part while it is held, whatever widget has the focus, and
// neither opens the menu bar's keyboard mode nor moves the focus: F12 works right after.
TEST_F(MainWindowTest, AltActsOnPressAndReleaseWhereverTheFocusIs)
{
    CMainFrame& frame = Open();
    QApplication::setActiveWindow(&frame);
    Select({0});
    const auto send = [](QWidget* target, QEvent::Type type, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, Qt::Key_Alt, modifiers);
        QApplication::sendEvent(target, &event);
    };
    QWidget* targets[] = {View().List(), View().TestParts(), &View(), &frame, frame.menuBar()};
    for (QWidget* target : targets) {
        target->setFocus();
        Settle();
        // The order a desktop delivers a lone Alt in.
        send(target, QEvent::ShortcutOverride, Qt::AltModifier);
        send(target, QEvent::KeyPress, Qt::AltModifier);
        EXPECT_TRUE(View().TestParts()->ShowAll()) << target->metaObject()->className();
        send(target, QEvent::KeyRelease, Qt::NoModifier);
        Settle();
        EXPECT_FALSE(View().TestParts()->ShowAll()) << target->metaObject()->className();
        EXPECT_EQ(frame.menuBar()->activeAction(), nullptr) << target->metaObject()->className();
    }

    View().List()->setFocus();
    send(View().List(), QEvent::ShortcutOverride, Qt::AltModifier);
    send(View().List(), QEvent::KeyPress, Qt::AltModifier);
    send(View().List(), QEvent::KeyRelease, Qt::NoModifier);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), View().List());
    const bool highlighted = Model().Record(0)->GetFieldPart(Fld::MaterialTexts, Marks::Highlight) == "1";
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &f12);
    EXPECT_NE(Model().Record(0)->GetFieldPart(Fld::MaterialTexts, Marks::Highlight) == "1", highlighted)
        << "F12 after Alt";

    // Alt held while the window loses the focus: the release goes elsewhere.
    send(View().List(), QEvent::KeyPress, Qt::AltModifier);
    ASSERT_TRUE(View().TestParts()->ShowAll());
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&frame, &deactivate);
    EXPECT_FALSE(View().TestParts()->ShowAll());
}

// Alt and a menu letter open the menu, and the desktop sends the release of Alt to the menu,
// which holds the keyboard. Leaving the menu by Escape, or after moving on to the next ones,
// must not leave every test part drawn as available, nor let Return open one the record lacks.
TEST_F(MainWindowTest, AltIntoAMenuLeavesOnlyTheRecordsPartsAvailable)
{
    CMainFrame& frame = Open();
    QApplication::setActiveWindow(&frame);
    Select({RowOfNumber("12-3-25004")});
    CButtonListbox& parts = *View().TestParts();
    int lacking = -1;
    for (int row = 0; row < parts.count() && lacking < 0; ++row) {
        if (!parts.IsAvailable(row))
            lacking = row;
    }
    ASSERT_GE(lacking, 0);
    const std::vector<Qt::Key> ways[] = {{Qt::Key_Escape}, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Escape}};
    for (const std::vector<Qt::Key>& way : ways) {
        SCOPED_TRACE(way.size() == 1 ? "Alt+D, Escape" : "Alt+D, Right, Right, Escape");
        QApplication::setActiveWindow(&frame);
        View().List()->setFocus();
        Settle();
        QTest::keyPress(View().List(), Qt::Key_D, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
        QTest::keyRelease(QApplication::activePopupWidget(), Qt::Key_D, Qt::AltModifier);
        for (const Qt::Key key : way) {
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            QTest::keyClick(menu, key);
            Settle();
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(parts.ShowAll());

        UnwantedDialogs opened;
        parts.setFocus();
        parts.setCurrentRow(lacking, QItemSelectionModel::NoUpdate);
        QTest::keyClick(&parts, Qt::Key_Return);
        QTest::qWait(100);
        EXPECT_EQ(opened.Count(), 0) << "Return opened " << parts.GetKey(lacking);
    }
}

// Every move of the keyboard in the record list but Ctrl with an arrow (below), with Ctrl and
// Shift too, leaves the current row selected, the status bar naming the selection and the
// commands working on that row.
TEST_F(MainWindowTest, KeyboardMovesKeepCurrentSelectionAndStatusBarTogether)
{
    CMainFrame& frame = Open();
    QApplication::setActiveWindow(&frame);
    Select({5});
    View().List()->setFocus();
    struct Move
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    const Move moves[] = {
        {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PgDn"},
        {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
        {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PgUp"},
        {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Home"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_PageDown, Qt::NoModifier, "PgDn"},
        {Qt::Key_PageUp, Qt::ShiftModifier, "Shift+PgUp"},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        const int before = View().List()->currentIndex().row();
        QTest::keyClick(View().List(), move.key, move.modifiers);
        Settle();
        const int current = View().List()->currentIndex().row();
        EXPECT_NE(current, before) << "no move";
        const std::vector<int> selected = View().SelectedRows();
        if (move.modifiers & Qt::ShiftModifier) {
            EXPECT_NE(std::find(selected.begin(), selected.end(), current), selected.end());
        } else {
            EXPECT_EQ(selected, std::vector<int>{current});
        }
        std::vector<const CVersuch*> records;
        for (int row : selected)
            records.push_back(Model().Record(row));
        EXPECT_EQ(frame.StatusText().toStdString(), SelectionUpdate::Compute(records).statusText);
        EXPECT_EQ(View().WorkingRow(), current);
    }
}

// Ctrl with an arrow moves the current row over the marked rows and leaves them as they are;
// Ctrl+Space marks or unmarks the current row; a plain arrow marks the row it reaches. The
// status bar counts what is marked after every key.
TEST_F(MainWindowTest, CtrlArrowsMoveTheCurrentRowOnlyAndCtrlSpaceMarksIt)
{
    CMainFrame& frame = Open();
    QApplication::setActiveWindow(&frame);
    Select({5});
    View().List()->setFocus();
    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
        int current;
        std::vector<int> marked;
    };
    const Step steps[] = {
        {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down", 6, {5}},
        {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down", 7, {5}},
        {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space", 7, {5, 7}},
        {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up", 6, {5, 7}},
        {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up", 5, {5, 7}},
        {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space", 5, {7}},
        {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space", 5, {5, 7}},
        {Qt::Key_Down, Qt::NoModifier, "Down", 6, {6}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(View().List(), step.key, step.modifiers);
        Settle();
        EXPECT_EQ(View().List()->currentIndex().row(), step.current);
        EXPECT_EQ(View().SelectedRows(), step.marked);
        std::vector<const CVersuch*> records;
        for (int row : View().SelectedRows())
            records.push_back(Model().Record(row));
        EXPECT_EQ(frame.StatusText().toStdString(), SelectionUpdate::Compute(records).statusText);
    }
}

// With nothing marked no command acts on a row: at a start no row is current, and the
// statistics panel buttons (by their Alt letter) say what to mark while Return opens nothing,
// at the start and after Ctrl+Space unmarked the one marked row (which stays current).
TEST_F(MainWindowTest, WithNothingMarkedNoRowIsCurrentAndCommandsSaySo)
{
    RecordingMessageBox messages;
    CMainFrame& frame = Open();
    QApplication::setActiveWindow(&frame);
    CExListCtrl* list = View().List();
    list->setFocus(Qt::ActiveWindowFocusReason);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_FALSE(list->currentIndex().isValid()) << "row " << list->currentIndex().row() << " is current";
    EXPECT_EQ(frame.StatusText().toStdString(), SelectionUpdate::Compute({}).statusText);

    const auto altKeyOf = [this](int id) {
        const QChar letter = MnemonicCheck::Letter(View().PanelButton(id)->text());
        return static_cast<Qt::Key>(letter.toUpper().unicode());
    };
    const std::string sayWhatToMark = "Markieren Sie bitte zuerst";
    const struct
    {
        const char* name;
        std::function<void()> press;
        bool says;
    } commands[] = {
        {"period statistics", [&] { QTest::keyClick(list, altKeyOf(CForm1View::IdPeriodStatistics), Qt::AltModifier); },
         true},
        {"material statistics",
         [&] { QTest::keyClick(list, altKeyOf(CForm1View::IdMaterialStatistics), Qt::AltModifier); }, true},
        {"Return", [&] { QTest::keyClick(list, Qt::Key_Return); }, false},
    };
    for (const char* when : {"at the start", "after Ctrl+Space"}) {
        SCOPED_TRACE(when);
        if (std::string(when) != "at the start") {
            QTest::keyClick(list, Qt::Key_Down);
            Settle();
            ASSERT_EQ(View().SelectedRows().size(), 1u);
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
            Settle();
            ASSERT_TRUE(View().SelectedRows().empty());
            ASSERT_TRUE(list->currentIndex().isValid());
        }
        for (const auto& command : commands) {
            SCOPED_TRACE(command.name);
            messages.Clear();
            UnwantedDialogs opened;
            command.press();
            // A button's Alt letter clicks it after a short animation.
            QTest::qWait(300);
            Settle();
            EXPECT_EQ(opened.Count(), 0);
            if (command.says) {
                ASSERT_EQ(messages.Calls().size(), 1u);
                EXPECT_EQ(messages.Calls()[0].text.rfind(sayWhatToMark, 0), 0u) << messages.Calls()[0].text;
            } else {
                EXPECT_TRUE(messages.Calls().empty());
            }
            EXPECT_TRUE(View().SelectedRows().empty());
        }
    }
}

// Saves a picture of the main window with a selected record when QALO_SCREENSHOT names a file.
// A picture of the main window for the documentation, taken only when one is asked for.
TEST_F(MainWindowTest, Picture)
{
    const char* file = std::getenv("QALO_SCREENSHOT");
    if (!file || !*file)
        GTEST_SKIP() << "QALO_SCREENSHOT=<file.png> takes the picture";
    // QALO_SCREENSHOT_LANGUAGE=en: the window as an English user sees it, from the shipped file.
    LanguageTestFolder language;
    Language().LanguageCode = "de";
    if (const char* code = std::getenv("QALO_SCREENSHOT_LANGUAGE"); code && *code) {
        fs::copy_file(SourceRoot() / "lang" / ("QaloLang-" + std::string(code) + ".txt"), language.FileOf(code));
        Language().LanguageCode = code;
    }
    CMainFrame& frame = Open();
    frame.resize(1500, 900);
    Select({RowOfNumber("12-3-25072")});
    View().List()->scrollTo(Model().index(0, 0));
    Settle();
    EXPECT_TRUE(frame.grab().toImage().save(QString::fromUtf8(file))) << file;
}
