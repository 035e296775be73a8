// The record view's commands in the main window on a copy of the sample data: delete with its
// question, new test at the focused row, duplicate above its source, the panel toggle and the
// column reset.
#include "tests/support/RecordingMessageBox.h"
#include "common/ui/ControlIds.h"
#include "tests/support/TestFolder.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/DublizierenDlg.h"
#include "trelmo/ui/NeuDlg.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/ui/MaterialListCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Fills the modal dialog that opens next and presses OK.
template <typename Dialog>
void AnswerNextDialog(int editId, const QString& text, const std::string& material = std::string())
{
    // A zero timer fires only when events are processed, which the dialog's own modal loop does.
    // So call this before the step that opens the dialog, with no event processing in between, or
    // no modal widget is found. The captures are copies because the function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        qobject_cast<QLineEdit*>(ControlIds::Find(dialog, editId))->setText(text);
        // Only a visible list takes part. The loop does not stop at a match, so the last row whose
        // BEZEICHNUNG equals the material stays current.
        for (CMaterialListCtrl* list : dialog->template findChildren<CMaterialListCtrl*>()) {
            for (int row = 0; list->isVisible() && row < list->RowCount(); ++row) {
                if (list->RecordAt(row) && list->RecordAt(row)->GetValue("BEZEICHNUNG") == material)
                    list->setCurrentIndex(list->model()->index(row, 0));
            }
        }
        // Id 1 is the OK button.
        qobject_cast<QAbstractButton*>(ControlIds::Find(dialog, 1))->click();
    });
}

// Each test starts with Open, then drives the commands through panel buttons, command ids or the
// context menu. Message boxes are answered from the script in m_messages, which also records their
// text and flags; input dialogs need AnswerNextDialog queued beforehand.
class ViewCommandsUiTest : public SampleDataWindowTest
{
protected:
    // The plant edition unless viewOnly.
    CMainFrame& Open(bool viewOnly = false)
    {
        m_app.SetPermission(!viewOnly, true);
        // The numbers 12 and 3 become the prefix of new test numbers: typing 0815 gives 12-3-0815.
        if (!viewOnly)
            MainState().Plant = PlantIdentity{"12", "Rheinkies Baustoffe GmbH", "3", "Kieswerk Rheinau"};
        return OpenWindow();
    }

    // The click runs its handler before returning, including a modal dialog, so answers must be
    // prepared first. A disabled button ignores it.
    void Click(int id)
    {
        View().PanelButton(id)->click();
        Settle();
    }

    RecordingMessageBox m_messages;
};

} // namespace

TEST_F(ViewCommandsUiTest, DeleteAsksWithTheCountAndOnlyYesDeletesAndSaves)
{
    Open();
    const std::string stored = TestFolder::Get(m_data / "data.db");
    // Called directly so the button state is current without waiting for the timer; with no row
    // selected, delete is disabled.
    View().OnSelectionTimer();
    EXPECT_FALSE(View().PanelButton(CForm1View::IdDelete)->isEnabled());

    Select({2, 4, 6}, 6);
    // Noted before deleting, because the row indexes mean other records afterwards.
    const std::vector<std::string> doomed = {NumberAt(2), NumberAt(4), NumberAt(6)};
    for (MsgResult answer : {MsgResult::No, MsgResult::Cancel}) {
        m_messages.Clear();
        m_messages.Script({answer});
        Click(CForm1View::IdDelete);
        ASSERT_EQ(m_messages.Calls().size(), 1u);
        const std::string& question = m_messages.Calls()[0].text;
        // The count closes the question: two spaces and "(3)" make the five characters compared.
        EXPECT_EQ(question.substr(question.size() - 5), "  (3)");
        // The mask strips the other flags, leaving just the default button, which must be the
        // third.
        EXPECT_EQ(m_messages.Calls()[0].flags & MsgDefaultMask, static_cast<unsigned>(MsgDefault3));
        EXPECT_EQ(Model().rowCount(), 46);
        EXPECT_EQ(TestFolder::Get(m_data / "data.db"), stored);
    }
    m_messages.Script({MsgResult::Yes});
    Click(CForm1View::IdDelete);
    // 46 sample records less the three selected.
    EXPECT_EQ(Model().rowCount(), 43);
    // Nothing is marked after the deletion, so no row is current for Return to act on.
    EXPECT_TRUE(View().SelectedRows().empty());
    EXPECT_FALSE(View().List()->currentIndex().isValid());
    // Reading the file back shows that the deletion reached the disk and not just the model.
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, m_data));
    EXPECT_EQ(records.size(), 43u);
    for (const CVersuch& record : records) {
        for (const std::string& number : doomed)
            EXPECT_NE(record.GetFieldPart(Fld::Basic, Basic::TestNumber), number);
    }
    // The set of known numbers must forget the deleted records too.
    for (const std::string& number : doomed)
        EXPECT_EQ(MainState().KnownTestNumbers.count(number), 0u);
}

TEST_F(ViewCommandsUiTest, NewTestGoesInAtTheFocusedRowSelectedAndSaved)
{
    Open();
    Select({2, 5}, 5);
    // Both numbers are read before the insertion shifts the rows.
    const std::string wasFocused = NumberAt(5);
    const std::string alsoSelected = NumberAt(2);
    AnswerNextDialog<CNeuDlg>(CNeuDlg::kNumberId, QStringLiteral("0815"), "Sand 0/2 gewaschen");
    Click(CForm1View::IdNew);
    ASSERT_EQ(Model().rowCount(), 47);
    EXPECT_EQ(NumberAt(5), "12-3-0815");
    EXPECT_EQ(View().List()->currentIndex().row(), 5);
    // Row 2 lies above the insertion and keeps its index and selection. The new record takes over
    // row 5, and the formerly focused one moves to row 6 unselected.
    EXPECT_EQ(View().SelectedRows(), (std::vector<int>{2, 5}));
    EXPECT_EQ(NumberAt(6), wasFocused);
    EXPECT_EQ(NumberAt(2), alsoSelected);
    EXPECT_NE(Model().Record(5)->GetTestList().find("[VA_WASSERG:0]"), std::string::npos);
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, m_data));
    EXPECT_EQ(records.size(), 47u);
}

TEST_F(ViewCommandsUiTest, NewTestWithoutPlantNumbersSaysWhichFileIsMissing)
{
    Open();
    // Cleared after Open, which fills it in. No dialog answer is queued, since a message box is
    // expected instead of the dialog.
    MainState().Plant = PlantIdentity();
    Click(CForm1View::IdNew);
    ASSERT_EQ(m_messages.Calls().size(), 1u);
    EXPECT_EQ(m_messages.Calls()[0].caption, "Error");
    EXPECT_NE(m_messages.Calls()[0].text.find("werk.dat"), std::string::npos);
    EXPECT_EQ(Model().rowCount(), 46);
}

TEST_F(ViewCommandsUiTest, DuplicateStandsAboveItsSourceSelectedAndUnsaved)
{
    CMainFrame& frame = Open();
    const std::string stored = TestFolder::Get(m_data / "data.db");
    Select({7}, 7);
    const std::string source = NumberAt(7);
    AnswerNextDialog<CDublizierenDlg>(CDublizierenDlg::kNumberId, QStringLiteral("0900"));
    // Brings the command states up to date with the new selection before Run. The queued answer
    // stays pending until the dialog opens inside Run.
    frame.Commands().UpdateAll();
    ASSERT_TRUE(frame.Commands().Run(9213));
    Settle();
    EXPECT_EQ(NumberAt(7), "12-3-0900");
    EXPECT_EQ(NumberAt(8), source);
    EXPECT_EQ(View().SelectedRows(), std::vector<int>{7});
    // The file is byte for byte the same, so the duplicate exists in memory only.
    EXPECT_EQ(TestFolder::Get(m_data / "data.db"), stored);
}

// Shift+F10 opens the list's context menu on the current row, as the Menu key does; its
// "Duplizieren" duplicates that row.
TEST_F(ViewCommandsUiTest, ShiftF10OpensTheRecordListsContextMenu)
{
    Open();
    Select({7}, 7);
    const std::string source = NumberAt(7);
    // Qt reports a focus widget only while its window is active, so activation comes before
    // setFocus.
    QApplication::setActiveWindow(View().window());
    View().List()->setFocus(Qt::OtherFocusReason);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), View().List());
    QTest::keyClick(View().List(), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Shift+F10 opened no menu";
    QAction* duplicate = nullptr;
    // The mnemonic marker is removed from a copy of the text; the action itself keeps it.
    for (QAction* action : menu->actions())
        if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Duplizieren"))
            duplicate = action;
    ASSERT_NE(duplicate, nullptr);
    AnswerNextDialog<CDublizierenDlg>(CDublizierenDlg::kNumberId, QStringLiteral("0901"));
    // Triggering an action from code does not dismiss its menu, so the popup is closed first.
    menu->close();
    duplicate->trigger();
    Settle();
    EXPECT_EQ(NumberAt(7), "12-3-0901");
    EXPECT_EQ(NumberAt(8), source);
}

TEST_F(ViewCommandsUiTest, ViewOnlyProgramKeepsRecordCommandsDisabled)
{
    CMainFrame& frame = Open(true);
    // With a row selected, a disabled command cannot be put down to an empty selection.
    Select({3}, 3);
    frame.Commands().UpdateAll();
    for (int id : {9213, 9216, 9012, 32783})
        EXPECT_FALSE(frame.Commands().Find(id)->isEnabled()) << id;
    for (int id : {9011, 9013, 9014, 9001, 9003, 10007})
        EXPECT_TRUE(frame.Commands().Find(id)->isEnabled()) << id;
    EXPECT_FALSE(View().PanelButton(CForm1View::IdNew)->isEnabled());
    // Unlike the new button, the delete button stays enabled in the view-only program.
    EXPECT_TRUE(View().PanelButton(CForm1View::IdDelete)->isEnabled());
}

TEST_F(ViewCommandsUiTest, PanelToggleTwiceRestoresTheLayout)
{
    Open();
    const QRect list = View().List()->geometry();
    Click(CForm1View::IdPanelToggle);
    EXPECT_EQ(View().PanelButton(CForm1View::IdPanelToggle)->text(), ">");
    EXPECT_FALSE(View().PanelButton(CForm1View::IdNew)->isVisible());
    // This button remains on the collapsed panel, while the new button disappears and the list
    // gains width.
    EXPECT_TRUE(View().PanelButton(CForm1View::IdSameTower)->isVisible());
    EXPECT_GT(View().List()->geometry().width(), list.width());
    Click(CForm1View::IdPanelToggle);
    EXPECT_EQ(View().PanelButton(CForm1View::IdPanelToggle)->text(), "<");
    EXPECT_TRUE(View().PanelButton(CForm1View::IdNew)->isVisible());
    EXPECT_EQ(View().List()->geometry(), list);
}

TEST_F(ViewCommandsUiTest, ColumnResetRestoresWidthsAndSortsByNumberKeepingTheStoredKeys)
{
    CMainFrame& frame = Open();
    // The reset sorts the rows by number, yet the stored sort keys must read the same afterwards.
    const std::string keys = View().SortKeys().Format();
    View().List()->horizontalHeader()->resizeSection(4, 33);
    // A record of an older version carries its creation stamp with the time.
    CVersuch* older = Model().Record(0);
    // The stamp is 2024-01-11 09:18:00 written without separators, longer than a plain date.
    older->SetFieldPart(Fld::Basic, Basic::Created, "20240111091800");
    older->UpdateListTexts();
    frame.Commands().UpdateAll();
    ASSERT_TRUE(frame.Commands().Run(10007));
    EXPECT_NE(View().List()->horizontalHeader()->sectionSize(4), 33);
    // Neighbours are compared as text, and equal numbers are allowed.
    for (int row = 1; row < Model().rowCount(); ++row)
        EXPECT_LE(NumberAt(row - 1), NumberAt(row)) << row;
    EXPECT_EQ(View().SortKeys().Format(), keys);
    // The creation stamps, a date with its time too, show whole at the list's scaled font.
    const QFontMetrics metrics(View().List()->ListFont());
    int widest = 0;
    for (int row = 0; row < Model().rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(Model().index(row, 14).data().toString()));
    // Proves that a stamp longer than a bare date was measured; otherwise the width check below
    // would show nothing about times.
    EXPECT_GT(widest, metrics.horizontalAdvance(QStringLiteral("2024-01-01")));
    // The column needs six pixels beyond its widest text.
    EXPECT_GE(View().List()->horizontalHeader()->sectionSize(14), widest + 6);
}
