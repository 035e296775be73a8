/*
 * Drives the project's own edit fields, lists, grid, label and combo box the way a user or a
 * program would, and checks what they then hold, show or store. Type and PasteWithKeys send key
 * events straight to a widget, so the edit field tests need neither a shown window nor the focus;
 * the tests of the grid's cell editor show an active window and go through the focus widget. A
 * modal dialog blocks its caller, so the dialog tests queue a zero timer before the call that
 * opens it, and the timer fills and accepts the dialog from within its event loop. Tests that read
 * or write stored settings create a UiTestApp before their widgets, which therefore outlives them.
 */
#include "common/ui/EditRecentListDlg.h"
#include "common/ui/JAutoResize.h"
#include "common/ui/JListCtrl.h"
#include "common/ui/Label.h"
#include "common/ui/MaxCharsEdit.h"
#include "common/ui/MultiStatic.h"
#include "common/ui/PersListCtrl.h"
#include "common/ui/QlGridCtrl.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/RestrictEdit.h"
#include "common/ui/TextHelpersUi.h"
#include "common/ui/TextInputGuard.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTableView>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sends one key press per character, without a release. A backspace goes out as Key_Backspace,
// other characters as Key_unknown, so for those the widget has nothing but the event's text to go
// by: "12-x_" arrives as five presses.
void Type(QWidget* target, const QString& text)
{
    for (QChar c : text) {
        const int key = c == QLatin1Char('\b') ? Qt::Key_Backspace : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

// Takes the way over the clipboard and Ctrl+V, so that the widget's own handling of the key
// inserts the text. The clipboard belongs to the whole application and keeps `clip` afterwards.
// The event's text is the control character 0x16, since V is the 22nd letter.
void PasteWithKeys(QWidget* target, const QString& clip)
{
    QGuiApplication::clipboard()->setText(clip);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(target, &press);
}

TEST(CRestrictEdit, TypedAndPastedTextObeyTheSameRule)
{
    struct Case
    {
        const char* meaning;
        // Serves both as the keys and as the pasted text. It is read as UTF-8, or the umlaut would
        // arrive as two characters.
        const char* typed;
        const char* expected;
    };
    // Refused characters drop out singly and the rest stays: "a|b~c" loses the bar and the tilde
    // and leaves "ABC".
    const Case cases[] = {
        {"lower case becomes upper case", "a", "A"},
        {"umlaut refused", "ä", ""},
        {"blank refused", " ", ""},
        {"digits, dash and underscore", "12-x_", "12-X_"},
        {"field separators refused", "a|b~c", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        CRestrictEdit typed;
        Type(&typed, QString::fromUtf8(c.typed));
        EXPECT_EQ(typed.text(), QString::fromUtf8(c.expected));

        // A second, empty field, or the pasted text would land behind the typed one.
        CRestrictEdit pasted;
        PasteWithKeys(&pasted, QString::fromUtf8(c.typed));
        EXPECT_EQ(pasted.text(), QString::fromUtf8(c.expected));
    }
}

TEST(CRestrictEdit, PasteKeepsTheTextAroundAndProgramTextIsTakenAsItIs)
{
    CRestrictEdit edit;
    edit.setText(QStringLiteral("ab|c")); // a stored value shows unchanged
    EXPECT_EQ(edit.text(), QStringLiteral("ab|c"));
    // The cursor stands between "ab" and "|c". Of "x y" the blank is dropped and two upper-case
    // letters go in, so the cursor moves from 2 to 4, while the stored bar behind it stays
    // although typing one would be refused.
    edit.setCursorPosition(2);
    PasteWithKeys(&edit, QStringLiteral("x y"));
    EXPECT_EQ(edit.text(), QStringLiteral("abXY|c"));
    EXPECT_EQ(edit.cursorPosition(), 4);
}

TEST(CMaxCharsEdit, TakesUpToTheMaximumAndAlwaysLetsDelete)
{
    CMaxCharsEdit edit;
    // Without a call of SetMaxChars the maximum is ten, so these digits fill the field and the X
    // after them finds no room.
    Type(&edit, QStringLiteral("1234567890"));
    EXPECT_EQ(edit.text(), QStringLiteral("1234567890"));
    Type(&edit, QStringLiteral("X"));
    EXPECT_EQ(edit.text(), QStringLiteral("1234567890"));
    Type(&edit, QStringLiteral("\b\b"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345678"));
    // Eight characters are left, so two of the four pasted ones fit: a paste is cut to the free
    // room, not refused as a whole.
    PasteWithKeys(&edit, QStringLiteral("abcd"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345678ab"));

    // A longer stored value is shown whole; deleting works, growing does not.
    edit.setText(QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(edit.text().size(), 12);
    // From twelve characters to eleven. That is still above ten, so the Z that follows is refused
    // even though one was just deleted.
    Type(&edit, QStringLiteral("\b"));
    EXPECT_EQ(edit.text(), QStringLiteral("ABCDEFGHIJK"));
    Type(&edit, QStringLiteral("Z"));
    EXPECT_EQ(edit.text(), QStringLiteral("ABCDEFGHIJK"));

    CMaxCharsEdit small;
    small.SetMaxChars(3);
    PasteWithKeys(&small, QStringLiteral("123456"));
    EXPECT_EQ(small.text(), QStringLiteral("123"));
}

TEST(CPersListCtrl, ColumnWidthsSurviveARestartThroughTheSettingsFile)
{
    // Holds the settings file that the lists share. It is declared first because a list writes its
    // widths when it is destroyed, and the last two lists live until the end of the test.
    UiTestApp app;
    // Hands out the list by unique_ptr, so that the end of a block fixes the moment at which it is
    // destroyed and stores its widths.
    auto makeList = [] {
        auto list = std::make_unique<CPersListCtrl>();
        list->setColumnCount(3);
        return list;
    };
    {
        auto list = makeList();
        // Nothing is stored yet, so the widths given here as the default apply. A width of 0 hides
        // the column.
        list->LoadColumnWidths("materialListctrl_spalten", "spaltenbreiten", "120;0;80;");
        EXPECT_EQ(list->header()->sectionSize(0), 120);
        EXPECT_TRUE(list->header()->isSectionHidden(1));
        EXPECT_EQ(list->header()->sectionSize(2), 80);
        list->header()->resizeSection(2, 95);
    } // destroyed: the widths are stored
    // The hidden column is written as 0, the resized one with its new 95, and the text ends with a
    // semicolon like the default it came from.
    EXPECT_NE(app.IniText().find("[materialListctrl_spalten]\r\nspaltenbreiten=120;0;95;\r\n"), std::string::npos)
        << app.IniText();

    // Stands for the program after its restart. The default now differs in each column from the
    // stored widths, so a list that ignored the file would show 10.
    auto again = makeList();
    again->LoadColumnWidths("materialListctrl_spalten", "spaltenbreiten", "10;10;10;");
    EXPECT_EQ(again->header()->sectionSize(0), 120);
    EXPECT_TRUE(again->header()->isSectionHidden(1));
    EXPECT_EQ(again->header()->sectionSize(2), 95);

    // The list of widths ends at its first empty field.
    auto partial = makeList();
    // Column 1 gets a width that occurs nowhere in the text, to show that it was left alone:
    // "50;;70;" sets column 0 and ends at the empty field, and the 70 does not move up into column
    // 1.
    partial->header()->resizeSection(1, 33);
    partial->ApplyColumnWidthsText("50;;70;");
    EXPECT_EQ(partial->header()->sectionSize(0), 50);
    EXPECT_EQ(partial->header()->sectionSize(1), 33);
}

TEST(JAutoResize, PlacementIsRestoredOnlyOnTheSameScreenWidth)
{
    UiTestApp app;
    // A stored placement begins with the width of the screen it was made on, so the cases are
    // built from the actual screen instead of a fixed number.
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();

    QWidget first;
    first.setGeometry(40, 50, 420, 310);
    JAutoResize saver;
    saver.Attach(&first, "MatVorschau");
    EXPECT_TRUE(saver.SavePlacement(&first));

    QWidget second;
    second.setGeometry(0, 0, 250, 250);
    JAutoResize restorer;
    // Attaching under a name that has a stored placement moves the window at once; no further call
    // is needed.
    restorer.Attach(&second, "MatVorschau");
    EXPECT_EQ(second.frameGeometry(), first.frameGeometry());

    struct Case
    {
        const char* meaning;
        // Screen width, left, top, width and height, parted by commas.
        std::string stored;
        // Also what RestorePlacement returns. Where it is false, the window must keep its geometry
        // untouched.
        bool applied;
    };
    const std::string w = std::to_string(screenWidth);
    // The refused texts each spoil one thing in the accepted first one, so a failure points at a
    // single check. A width or a height of 199 is already too small.
    const Case cases[] = {
        {"same screen", w + ",10,20,500,400", true},
        {"other screen width", std::to_string(screenWidth + 640) + ",10,20,500,400", false},
        {"too narrow", w + ",10,20,199,400", false},
        {"too low", w + ",10,20,500,199", false},
        {"four values", w + ",10,20,500", false},
        {"not a number", w + ",x,20,500,400", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        ASSERT_TRUE(app.App().WriteProfileString("WinPos", "Probe", c.stored));
        QWidget window;
        // A geometry that no case stores, so that a window left alone can be told from a restored
        // one.
        window.setGeometry(5, 6, 300, 250);
        EXPECT_EQ(JAutoResize::RestorePlacement(&window, "Probe"), c.applied);
        EXPECT_EQ(window.geometry(), c.applied ? QRect(10, 20, 500, 400) : QRect(5, 6, 300, 250));
    }
}

TEST(JAutoResize, StoredValuesAreSigned16Bit)
{
    EXPECT_EQ(JAutoResize::PlacementText(1920, -300, -20, 800, 600), "1920,-300,-20,800,600");
    // Only the low 16 bits count: 65536 + 12 becomes 12 and 70000 becomes 70000 - 65536 = 4464.
    // Values that fit, such as -300 above, pass unchanged.
    EXPECT_EQ(JAutoResize::PlacementText(1920, 65536 + 12, 0, 70000, 600), "1920,12,0,4464,600");
}

TEST(CQlGridCtrl, WidthListRepeatsItsLastEntry)
{
    // The 0 is the end of the list, not a width. Index 4 lies beyond it and takes the 40 before
    // it; in {50, 0, 70} the list ends after the 50, so index 2 gets 50 and the 70 is not reached.
    const std::vector<int> widths = {80, 40, 0};
    EXPECT_EQ(CQlGridCtrl::WidthFromList(widths, 0), 80);
    EXPECT_EQ(CQlGridCtrl::WidthFromList(widths, 1), 40);
    EXPECT_EQ(CQlGridCtrl::WidthFromList(widths, 4), 40);
    EXPECT_EQ(CQlGridCtrl::WidthFromList({50, 0, 70}, 2), 50);
}

// A message about a typed cell takes the focus from the cell's editor; that must not commit
// the same entry again (each commit would tell its message once more).
TEST(CQlGridCtrl, AnEntryIsCommittedOnceWhenItsHandlerTakesTheFocus)
{
    UiTestApp app;
    QWidget window;
    // The window owns the grid, the field and the layout and deletes them at the end of the test.
    auto* grid = new CQlGridCtrl(&window);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(grid);
    layout->addWidget(other);
    grid->InitLayout(3, 5, 1);
    window.show();
    // The editor is found below through the focus, and focus needs a shown and active window.
    QApplication::setActiveWindow(&window);
    int commits = 0;
    // Runs while the entry is being committed. Moving the focus away from the editor here is a
    // second reason to commit, and a grid that followed it would bring the count to 2.
    QObject::connect(grid, &CQlGridCtrl::EndLabelEdit, [&] {
        ++commits;
        other->setFocus(); // as a message box does
    });
    grid->setCurrentCell(2, 1);
    grid->editItem(grid->item(2, 1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("x"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents(); // the editor commits and closes once the key is handled
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(grid->GetCellText(2, 1), "x");
}

// A click on the current cell opens its editor only once no double click came; the keys typed
// while it waits go into the cell, the first one too. Driven in this order: the click, then the
// keys while the wait still runs, then Return.
TEST(CQlGridCtrl, KeysTypedWhileAClickWaitsForADoubleClickGoIntoTheCell)
{
    UiTestApp app;
    QWidget window;
    auto* grid = new CQlGridCtrl(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(grid);
    grid->InitLayout(3, 5, 1);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // "45" shows that a second key follows the first into the cell, "7" that a single key is not
    // lost. The second round starts with "45" in the cell and must end with "7", so what is typed
    // replaces the old text.
    for (const char* typed : {"45", "7"}) {
        SCOPED_TRACE(typed);
        grid->setFocus();
        grid->setCurrentCell(2, 1);
        const QModelIndex cell = grid->model()->index(2, 1);
        // The click below must hit a cell that is already current and selected, with no editor
        // open; otherwise the wait for a double click would not be what is tested.
        ASSERT_TRUE(grid->selectionModel()->isSelected(cell));
        ASSERT_EQ(QApplication::focusWidget(), grid) << "an editor is open before the click";
        // An item view takes its mouse events on the viewport, and visualRect is given in the
        // viewport's coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        ASSERT_TRUE(grid->WaitsForADoubleClick()) << "the click on the current cell started no wait";
        ASSERT_EQ(QApplication::focusWidget(), grid) << "the click opened the editor at once";
        // The focus widget is asked for again at each key: the first key goes to the grid, while a
        // later one must reach the editor if the first has opened it.
        for (const char* key = typed; *key; ++key)
            QTest::keyClick(QApplication::focusWidget(), *key);
        // The first key must have ended the wait. One still running could open the editor again
        // after the entry.
        EXPECT_FALSE(grid->WaitsForADoubleClick());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents(); // the editor commits once the key is handled
        EXPECT_EQ(grid->GetCellText(2, 1), typed);
        // No editor opens late over the cell.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // More than the double click interval has passed by now, and an editor opened late would
        // hold the focus in the grid's place.
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
}

TEST(CQlGridCtrl, CellsHeadersAndChangeMarks)
{
    CQlGridCtrl grid;
    grid.InitLayout(5, 30, 2);
    // One text for each of the two fixed rows, with tabs between the cells. The second starts with
    // a tab, so its first cell is empty, and it has three fields for five columns, so cell (1, 4)
    // stays empty.
    grid.SetHeaderTexts({50, 70, 0}, {"Nr.\tL\tD\tL/D\tschlecht", "\t[mm]\t[mm]"});
    EXPECT_EQ(grid.GetCellText(0, 1), "L");
    EXPECT_EQ(grid.GetCellText(1, 2), "[mm]");
    EXPECT_EQ(grid.GetCellText(1, 4), "");
    // One width for each of the five columns, the 70 repeated, and then the closing 0: the same
    // form that SetHeaderTexts takes.
    EXPECT_EQ(grid.GetColumnWidths(), (std::vector<int>{50, 70, 70, 70, 70, 0}));
    EXPECT_TRUE(grid.IsFixedCell(1, 3));
    EXPECT_TRUE(grid.IsFixedCell(7, 0));
    EXPECT_FALSE(grid.item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid.item(2, 1)->flags() & Qt::ItemIsEditable);

    // Change marks: a new text marks a default cell; only the same text again clears it.
    grid.SetChangeMarking(true);
    grid.SetCellText(2, 1, "5");
    EXPECT_EQ(grid.CellBackground(2, 1), CQlGridCtrl::kChangeMark);
    grid.SetCellText(2, 1, "7");
    EXPECT_EQ(grid.CellBackground(2, 1), CQlGridCtrl::kChangeMark);
    grid.SetCellText(2, 1, "7");
    EXPECT_EQ(grid.CellBackground(2, 1), CQlGridCtrl::kDefaultBackground);
    grid.SetCellText(3, 1, "1");
    grid.SetCellText(3, 2, "2");
    grid.ClearChangeMarks();
    EXPECT_EQ(grid.CellBackground(3, 1), CQlGridCtrl::kDefaultBackground);
    EXPECT_EQ(grid.CellBackground(3, 2), CQlGridCtrl::kDefaultBackground);

    // A read-only cell is not marked; it keeps its own colour.
    const std::string text = "x";
    // The flag means editable: false takes the edit flag away and gives the cell the read-only
    // colour, true brings the edit flag back.
    grid.SetCellReadOnly(4, 3, false, &text);
    EXPECT_FALSE(grid.item(4, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid.CellBackground(4, 3), CQlGridCtrl::kReadOnlyBackground);
    // Marking is still on and the text does change, as the "y" read back below shows; only the
    // colour stays.
    grid.SetCellText(4, 3, "y");
    EXPECT_EQ(grid.CellBackground(4, 3), CQlGridCtrl::kReadOnlyBackground);
    grid.SetCellReadOnly(4, 3, true);
    EXPECT_TRUE(grid.item(4, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid.GetCellText(4, 3), "y");

    // Off before the next write, which would otherwise mark the cell and spoil the check of its
    // background.
    grid.SetChangeMarking(false);
    grid.SetCellText(5, 1, "1,234");
    // Reading the number also rewrites the cell, so the order of these checks matters. The comma
    // counts as the decimal sign, the result keeps its three decimals, and the cell then shows the
    // two asked for, with a point: "1,234" becomes "1.23".
    EXPECT_DOUBLE_EQ(grid.GetCellNumber(5, 1, 2), 1.234);
    EXPECT_EQ(grid.GetCellText(5, 1), "1.23");
    EXPECT_EQ(grid.CellBackground(5, 1), CQlGridCtrl::kDefaultBackground);

    grid.SetRowFromTabText(6, "a\tb");
    // A row text has four fields here, one less than the grid has columns, and missing ones come
    // back empty. Completeness goes by the number of fields, not by their content: "a\tb\t\t" is
    // complete, "a\tb" is not.
    EXPECT_EQ(grid.GetRowText(6), "a\tb\t\t");
    EXPECT_TRUE(grid.IsRowTextComplete(grid.GetRowText(6)));
    EXPECT_FALSE(grid.IsRowTextComplete("a\tb"));

    grid.MarkCellRedIf(7, 1, true);
    EXPECT_EQ(grid.CellBackground(7, 1), CQlGridCtrl::kRed);
    grid.MarkCellRedIf(7, 1, false);
    EXPECT_EQ(grid.CellBackground(7, 1), CQlGridCtrl::kDefaultBackground);

    // Collects the commands in a list, so that the comparison also fails if Ctrl+U is reported
    // twice.
    std::vector<int> commands;
    QObject::connect(&grid, &CQlGridCtrl::ParentCommand, [&](int id) { commands.push_back(id); });
    QKeyEvent ctrlU(QEvent::KeyPress, Qt::Key_U, Qt::ControlModifier, QStringLiteral("\x15"));
    QApplication::sendEvent(&grid, &ctrlU);
    EXPECT_EQ(commands, std::vector<int>{CQlGridCtrl::kCommandCtrlU});
}

TEST(CQlGridCtrl, FixedRowsStayInViewWhileTheCellsScroll)
{
    CQlGridCtrl grid;
    grid.InitLayout(5, 222, 2);
    grid.SetHeaderTexts({50, 70, 0}, {"Nr.\tL", "\t[mm]"});
    grid.resize(400, 300);
    grid.show();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    // Without a scrolled position the checks below would hold for a grid that keeps nothing in
    // view.
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);

    // The fixed rows are shown by a child view of the grid, which is picked by its shape: wide and
    // low. The limits keep out narrow or tall views among the grid's direct children.
    QTableView* header = nullptr;
    for (QTableView* view : grid.findChildren<QTableView*>(QString(), Qt::FindDirectChildrenOnly))
        if (view->isVisible() && view->width() > 200 && view->height() < 100)
            header = view;
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->height(), grid.rowHeight(0) + grid.rowHeight(1));
    // Column 0 is 50 pixels wide, so x = 60 lies in column 1.
    EXPECT_EQ(header->indexAt(QPoint(60, 2)).row(), 0);
    EXPECT_EQ(header->indexAt(QPoint(60, 2)).column(), 1);
    // The cell below the fixed rows is a scrolled one, not row 2.
    EXPECT_GT(grid.indexAt(QPoint(60, header->height() + 2)).row(), 2);
}

TEST(CLabel, StatusLightsAndButtonFace)
{
    CLabel label;
    label.resize(40, 20);
    label.SetStatus(LabelLight::DarkGreen);
    EXPECT_EQ(label.StatusPictureId(), 142);
    QImage image = label.grab().toImage();
    // This point is near the lower right corner of the 40 by 20 label, outside the light, and
    // shows the face colour. The point (7, 7) lies within the light.
    EXPECT_EQ(image.pixelColor(38, 18), QColor(0, 128, 0));
    const QColor light = image.pixelColor(7, 7);
    EXPECT_GT(light.green(), light.red() + 40) << "the dark green light is drawn";
    // The face colour is green enough to pass the check above as well; this one proves that a
    // picture lies over it.
    EXPECT_NE(light, QColor(0, 128, 0));

    label.SetStatus(LabelLight::Red);
    EXPECT_EQ(label.StatusPictureId(), 140);
    EXPECT_EQ(label.grab().toImage().pixelColor(38, 18), QColor(255, 0, 0));

    label.SetStatus(LabelLight::Neutral);
    EXPECT_EQ(label.StatusPictureId(), 0);
    image = label.grab().toImage();
    EXPECT_EQ(image.pixelColor(7, 7), label.palette().color(QPalette::Window));
    EXPECT_EQ(image.pixelColor(38, 18), label.palette().color(QPalette::Window));
}

TEST(CMultiStatic, MarkupSplitsIntoRaisedAndSymbolRuns)
{
    struct Case
    {
        const char* meaning;
        QString text;
        std::vector<MarkupRun> runs;
    };
    // A run holds its text, whether it is in the symbol font, and how far it is raised: -3 after
    // <t>, 3 after <h>, 0 again after <n>. Between <fs> and <fn> the letter r becomes ρ. Closed
    // tags leave no text behind, and a raised run may last to the end of the text.
    const Case cases[] = {
        {"subscript",
         QStringLiteral("Mittelwert E<t>csm<n> [s]:"),
         {{QStringLiteral("Mittelwert E"), false, 0},
          {QStringLiteral("csm"), false, -3},
          {QStringLiteral(" [s]:"), false, 0}}},
        {"Greek letter and subscript",
         QStringLiteral("Rohdichte <fs>r<fn><t>p<n> [Mg/m³]:"),
         {{QStringLiteral("Rohdichte "), false, 0},
          {QStringLiteral("ρ"), true, 0},
          {QStringLiteral("p"), false, -3},
          {QStringLiteral(" [Mg/m³]:"), false, 0}}},
        {"superscript", QStringLiteral("m<h>3"), {{QStringLiteral("m"), false, 0}, {QStringLiteral("3"), false, 3}}},
        {"unclosed tag is text",
         QStringLiteral("a<b"),
         {{QStringLiteral("a"), false, 0}, {QStringLiteral("<b"), false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        EXPECT_EQ(ParseMarkupRuns(c.text), c.runs);
    }
}

TEST(CRecentComboBox, RecentListPutsTheEditTextFirstOnce)
{
    CRecentComboBox combo;
    // The empty field ends the list, so "Lost" does not become an entry.
    SetComboList(&combo, "Meier|Schulz|Weber|Koch||Lost");
    ASSERT_EQ(combo.count(), 4);
    // The blanks around the name are trimmed before it is compared: "Weber" moves from third place
    // to the front and does not appear twice.
    combo.setEditText(QStringLiteral(" Weber "));
    EXPECT_EQ(combo.GetRecentList(), "Weber|Meier|Schulz|Koch");

    // Twenty entries and the new one make 21, more than the 16 that a recent list keeps.
    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << QStringLiteral("e%1").arg(i);
    SetComboList(&combo, many.join(QLatin1Char('|')).toStdString());
    combo.setEditText(QStringLiteral("neu"));
    const std::string list = combo.GetRecentList();
    EXPECT_EQ(QString::fromStdString(list).split(QLatin1Char('|')).size(), 16);
    EXPECT_EQ(list.substr(0, 7), "neu|e0|");

    // An empty edit text would end the list at once when it is read back.
    combo.setEditText(QString());
    EXPECT_EQ(combo.GetRecentList().substr(0, 6), "e0|e1|");
}

TEST(CEditRecentListDlg, LinesBecomeAList)
{
    EXPECT_EQ(CEditRecentListDlg::NormalizeListText("a \r\n\r\nb\r\n"), "a|b");
    // Blanks at the end of a line go, one at its start stays. The bar before the y adds no empty
    // entry to the one that the line break already parts.
    EXPECT_EQ(CEditRecentListDlg::NormalizeListText("\r\n x  \r\n|y"), " x|y");
    EXPECT_EQ(CEditRecentListDlg::NormalizeListText("\r\n\r\n"), "");
}

TEST(CRecentComboBox, EditedListReplacesTheEntries)
{
    CRecentComboBox combo;
    SetComboList(&combo, "Meier|Schulz");
    combo.setEditText(QStringLiteral("Sch"));
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CEditRecentListDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QPlainTextEdit*>();
        // Three of the four lines hold text, hence three entries. The first of them replaces the
        // unfinished "Sch" in the field.
        edit->setPlainText(QStringLiteral("Schmidt\nMeier \n\nSchulz"));
        dialog->accept();
    });
    combo.EditList();
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Schmidt"));
}

// An entry picked from the list is shown as it is: the list editor takes what the field takes.
TEST(CRecentComboBox, EditedEntriesAreWhatTheFieldTakes)
{
    UiTestApp app;
    struct Case
    {
        const char* what;
        TextInputRule rule;
        QString typed, expected;
    };
    // The length counts for each line by itself: "ab|c~defg" is cut to the five characters
    // "ab#c#", and the next line still takes its three.
    const Case cases[] = {
        {"the field's own replacements and length", TextInputRule::RecordPart(5), "ab|c~defg\nx$y", "ab#c#\nx#y"},
        {"a bar the field keeps would part the list", TextInputRule(), "a|b", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecentComboBox combo;
        // Set on the combo's own field before the dialog opens; the dialog's editor is given no
        // rule by the test and must follow this one.
        TextInputGuard::SetRule(combo.lineEdit(), c.rule);
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CEditRecentListDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QPlainTextEdit*>();
            edit->clear();
            // Typed key by key, so that the rule sees each character as it comes in. A line break
            // goes as Return.
            for (const QChar ch : c.typed) {
                const bool enter = ch == u'\n';
                QKeyEvent key(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                              enter ? QStringLiteral("\r") : QString(ch));
                QApplication::sendEvent(edit, &key);
            }
            // Read before the dialog is accepted, while its editor is sure to exist.
            shown = edit->toPlainText();
            dialog->accept();
        });
        combo.EditList();
        EXPECT_EQ(shown, c.expected);
        // What the editor showed must be what the list holds, with bars for the line breaks. The
        // replacement changes `shown` itself, so this check comes last.
        EXPECT_EQ(combo.GetRecentList(), shown.replace(u'\n', u'|').toStdString());
    }
}

TEST(JListCtrl, ScaledHeightsRoundHalvesAwayFromZero)
{
    // 13 at 130 percent is 16.9 and gives 17; 10 at 125 percent is 12.5 and gives 13; -13 at 150
    // percent is -19.5 and gives -20, so a negative font height rounds away from zero too.
    EXPECT_EQ(JListCtrl::ScaledHeight(13, 130), 17);
    EXPECT_EQ(JListCtrl::ScaledHeight(10, 125), 13);
    EXPECT_EQ(JListCtrl::ScaledHeight(-13, 150), -20);
    EXPECT_EQ(JListCtrl::ScaledHeight(20, 100), 20);

    QWidget parent;
    QFont font = parent.font();
    // The lists take their font from the parent, and a fixed size of 10 pixels makes the scaled
    // sizes predictable on any machine.
    font.setPixelSize(10);
    parent.setFont(font);
    JListCtrl plain(&parent);
    plain.SetScale(100, 100);
    JListCtrl large(&parent);
    large.SetScale(130, 130);
    EXPECT_EQ(plain.ListFont().pixelSize(), 10);
    EXPECT_EQ(large.ListFont().pixelSize(), 13);
    const int plainRow = plain.verticalHeader()->defaultSectionSize();
    const int largeRow = large.verticalHeader()->defaultSectionSize();
    // The row height depends on the font, so only the ratio is checked, multiplied out to stay in
    // whole numbers: a plain row of 20 pixels asks for at least 26.
    EXPECT_GE(largeRow * 100, plainRow * 130) << plainRow << " " << largeRow;
}

} // namespace
