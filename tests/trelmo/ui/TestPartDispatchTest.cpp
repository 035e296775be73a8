// Opening test parts from the test-part list of the main window on a copy of the sample data:
// OK stores and saves, Cancel and the view-only program store nothing, a test part the record
// does not have opens only with Alt, and nothing opens while the sieve analysis runs.
#include "common/kurve/TestPartTable.h"
#include "common/ui/ControlIds.h"
#include "common/ui/QlDialog.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "trelmo/editors/ui/ZusammRecycDBKGDlg.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/TestPartStates.h"
#include "trelmo/ui/ButtonListbox.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/TestPartDispatch.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

class TestPartDispatchTest : public SampleDataWindowTest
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
        MainState() = MainProgramState();
    }

    void Open(bool editGranted)
    {
        m_app.SetPermission(editGranted, true);
        OpenWindow();
    }

    // Selects the first record that has the test part; its test number, "" when none has.
    std::string SelectRecordWith(const std::string& key)
    {
        for (int row = 0; row < Model().rowCount(); ++row) {
            if (Model().Record(row)->GetTestList().find("[" + key + ":") != std::string::npos) {
                const std::string number = NumberAt(row);
                SelectNumber(number);
                return number;
            }
        }
        return std::string();
    }

    // Runs a view command; the template id of the dialog it opened (0 when none did).
    int RunCommand(int id)
    {
        int opened = 0;
        QObject guard;
        QTimer::singleShot(50, &guard, [&] {
            if (auto* dialog = qobject_cast<CqlDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->TemplateId();
                dialog->reject();
            }
        });
        m_frame->Commands().Run(id);
        Settle();
        return opened;
    }

    // Clicks the key in the test-part list; `act` runs on the dialog that opens (nullptr
    // when none does). Returns whether a dialog opened.
    bool ClickTestPart(const std::string& key, const std::function<void(QDialog&)>& act)
    {
        CButtonListbox& list = *View().TestParts();
        bool opened = false;
        QObject guard; // ends the timer when no dialog opened
        QTimer::singleShot(50, &guard, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                act(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        for (int row = 0; row < list.count(); ++row) {
            if (list.GetKey(row) == key)
                emit list.TestPartClicked(row);
        }
        Settle();
        return opened;
    }

    static void Type(QDialog& dialog, int id, const char* text)
    {
        auto* edit = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, id));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(text));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }
    static void Press(QDialog& dialog, int id) { qobject_cast<QPushButton*>(ControlIds::Find(&dialog, id))->click(); }

    // A click on the test number's row of the record list, as the mouse gives it.
    void ClickRow(const std::string& number, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QModelIndex index = Model().index(RowOfNumber(number), 0);
        ASSERT_TRUE(index.isValid()) << number;
        QWidget* viewport = View().List()->viewport();
        View().List()->scrollTo(index);
        const QPointF at = View().List()->visualRect(index).center();
        const QPointF global = viewport->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(viewport, &release);
        Settle();
    }

    void KeyToList(int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(View().List(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(View().List(), &release);
        Settle();
    }

    // The test-part list shows the record of the test number: its railway or normal keys, a
    // key available exactly when the record has it, the record's status squares.
    void ExpectTestPartsOf(const std::string& number)
    {
        const CVersuch* record = Model().Record(RowOfNumber(number));
        ASSERT_NE(record, nullptr) << number;
        CButtonListbox& list = *View().TestParts();
        EXPECT_EQ(list.RailwayMode(), record->IsRailwayMaterial()) << number;
        EXPECT_EQ(static_cast<size_t>(list.count()), CTestPartStates::KeysOf(*record).size()) << number;
        for (int row = 0; row < list.count(); ++row) {
            const std::string key = list.GetKey(row);
            EXPECT_EQ(list.IsAvailable(row), record->HasTestPart(key)) << number << " " << key;
            EXPECT_EQ(list.StatusOf(key), CTestPartStates::StateOf(record->GetTestList(), key)) << number << " " << key;
        }
    }

    RecordingMessageBox m_messages;
};

} // namespace

TEST_F(TestPartDispatchTest, OkStoresAndSavesCancelStoresNothing)
{
    Open(true);
    SelectNumber("12-3-25016");
    const std::string before = StoreBytes();
    EXPECT_TRUE(ClickTestPart("VA_WASSERG", [](QDialog& dialog) {
        Type(dialog, 1261, "1063,4");
        Type(dialog, 1262, "1000");
        Press(dialog, 2);
    }));
    EXPECT_EQ(StoreBytes(), before) << "Cancel";

    EXPECT_TRUE(ClickTestPart("VA_WASSERG", [](QDialog& dialog) {
        Type(dialog, 1261, "1063,4");
        Type(dialog, 1262, "1000");
        Press(dialog, 1);
    }));
    const CVersuch stored = StoredRecord("12-3-25016");
    EXPECT_EQ(stored.GetFieldPart(Fld::Water, 0), "6.3");
    EXPECT_EQ(stored.GetFieldPart(Fld::Water, 3), "Wassergehalt [%]:@@6.3@@ ");
    EXPECT_NE(stored.GetTestList().find("[VA_WASSERG:1]"), std::string::npos);
    EXPECT_EQ(stored.GetFieldPart(Fld::StatValues, Stat::WaterContent), "6.3");
    EXPECT_EQ(View().TestParts()->StatusOf("VA_WASSERG"), 1);
}

TEST_F(TestPartDispatchTest, ViewOnlyProgramOpensEditorsButWritesNothing)
{
    Open(false);
    SelectNumber("12-3-25016");
    const std::string before = StoreBytes();
    EXPECT_TRUE(ClickTestPart("VA_WASSERG", [](QDialog& dialog) {
        Type(dialog, 1261, "1063,4");
        Type(dialog, 1262, "1000");
        EXPECT_FALSE(ControlIds::Find(&dialog, 1)->isEnabled());
        Press(dialog, 1);
    }));
    EXPECT_EQ(StoreBytes(), before);
}

TEST_F(TestPartDispatchTest, ArmourstoneIsStoredOnlyAfterOkAndBesideTheDensity)
{
    Open(true);
    SelectNumber("12-3-25012");
    const std::string before = StoreBytes();
    // The mass distribution chosen, a stone weighed, the chart looked at, then Cancel.
    EXPECT_TRUE(ClickTestPart("VA_WBS", [](QDialog& branch) {
        OnNextDialog([](QDialog& sheet) {
            Type(sheet, 1440, "420");
            sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
            Press(sheet, 2);
        });
        Press(branch, 1438);
    }));
    EXPECT_EQ(StoreBytes(), before) << "Cancel";

    EXPECT_TRUE(ClickTestPart("VA_WBS", [](QDialog& branch) {
        OnNextDialog([](QDialog& sheet) {
            qobject_cast<QComboBox*>(ControlIds::Find(&sheet, 1435))->setCurrentIndex(6); // LMB 10/60
            Type(sheet, 1440, "420");
            Press(sheet, 1);
        });
        Press(branch, 1438);
    }));
    CVersuch stored = StoredRecord("12-3-25012");
    EXPECT_EQ(stored.GetFieldPart(Fld::Armourstone, 0), "2");
    EXPECT_EQ(stored.GetFieldPart(Fld::Armourstone, 2), "LMB 10/60");
    EXPECT_NE(stored.GetTestList().find("[VA_WBS:9]"), std::string::npos) << stored.GetTestList();

    // The particle density shares the field: each editor's OK keeps the other's parts.
    EXPECT_TRUE(ClickTestPart("VA_ROHDI", [](QDialog& dialog) {
        Type(dialog, 1263, "20");
        Type(dialog, 1268, "1000");
        Type(dialog, 1273, "1620");
        Type(dialog, 1278, "1000");
        Type(dialog, 1283, "990");
        Press(dialog, 1);
    }));
    EXPECT_TRUE(ClickTestPart("VA_WBS", [](QDialog& sheet) {
        Type(sheet, 1441, "655.5");
        Press(sheet, 1);
    }));
    stored = StoredRecord("12-3-25012");
    EXPECT_EQ(stored.GetFieldPart(Fld::Armourstone, Armour::Density), "2.600");
    EXPECT_EQ(stored.GetFieldPart(Fld::Armourstone, 1).substr(0, 14), "420.00@655.50@");
    EXPECT_EQ(stored.GetFieldPart(Fld::Armourstone, 13), "1075.50");
}

TEST_F(TestPartDispatchTest, ArmourstoneChoiceOnlyWhereItCanBeStored)
{
    Open(false);
    SelectNumber("12-3-25012");
    EXPECT_FALSE(ClickTestPart("VA_WBS", [](QDialog&) {})) << "no kind yet in the view-only program";
}

TEST_F(TestPartDispatchTest, UnavailablePartsGranoAndTheSieveAnalysis)
{
    Open(true);
    SelectNumber("12-3-25016");
    EXPECT_FALSE(ClickTestPart("VA_ROHDI", [](QDialog&) {})) << "the record has no particle density";

    View().TestParts()->SetShowAll(true);
    EXPECT_TRUE(ClickTestPart("VA_ROHDI", [](QDialog& dialog) {
        EXPECT_FALSE(ControlIds::Find(&dialog, 1)->isEnabled()) << "opened with Alt: OK disabled";
    }));
    View().TestParts()->SetShowAll(false);
    EXPECT_TRUE(ClickTestPart("VA_WASSERG", [](QDialog& dialog) {
        EXPECT_TRUE(ControlIds::Find(&dialog, 1)->isEnabled()) << "the next editor may accept again";
    }));

    EXPECT_FALSE(ClickTestPart("VA_SIEBL", [](QDialog&) {}));
    ASSERT_EQ(m_messages.Calls().size(), 1u);
    EXPECT_NE(m_messages.Calls().back().text.find("grano"), std::string::npos);

    MainState().GranoRunning = true;
    EXPECT_FALSE(ClickTestPart("VA_WASSERG", [](QDialog&) {}));
    EXPECT_NE(m_messages.Calls().back().text.find("Kornsummenlinienprogramm"), std::string::npos);
}

TEST_F(TestPartDispatchTest, ViewCommandsOpenTheirEditors)
{
    Open(true);
    struct Case
    {
        int command;
        const char* recordWith; // selects a record with this test part
        const char* enabledBy;  // the test part that enables the command
        int templateId;
    } cases[] = {
        {9208, "VA_ORGAN", "VA_ORGAN", 606},
        {9202, "VA_RCZUS", "VA_RCZUS", 0}, // 561 or 609 by the material, below
        {9201, "VA_GS_LAENGER100", "VA_GS_LAENGER100", 535},
        {9205, "VA_GS_KRISTALL", "VA_KRIST", 532},
        {9207, "VA_GS_REINHEIT", "VA_REINH", 598},
        {9209, "VA_GS_UMWELT", "VA_UMWEL", 599},
        {9210, "VA_SANDEQ", "VA_FLIESSK", 0},
    };
    int dialogs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string number = SelectRecordWith(c.recordWith);
        if (number.empty())
            continue; // the sample data have no such record
        const CVersuch* record = View().GetSelectedRecord();
        ASSERT_NE(record, nullptr);
        int expected = c.templateId;
        if (c.command == 9202)
            expected = record->IsRailwayGrainMaterial() ? 609 : 561;
        if (!record->HasTestPartKey(c.enabledBy))
            expected = 0; // disabled for this record
        EXPECT_EQ(RunCommand(c.command), expected) << number;
        dialogs += expected != 0;
    }
    EXPECT_GE(dialogs, 4) << "the sample data hold organic, recycled and ballast records";

    // The sand equivalent has no command: the test-part list opens it.
    ASSERT_FALSE(SelectRecordWith("VA_SANDEQ").empty());
    int opened = 0;
    EXPECT_TRUE(
        ClickTestPart("VA_SANDEQ", [&](QDialog& dialog) { opened = qobject_cast<CqlDialog*>(&dialog)->TemplateId(); }));
    EXPECT_EQ(opened, 569);
}

TEST_F(TestPartDispatchTest, BallastEditorsStoreTheirValueStrings)
{
    Open(true);
    const std::string number = SelectRecordWith("VA_GS_KRISTALL");
    ASSERT_FALSE(number.empty());
    EXPECT_TRUE(ClickTestPart("VA_GS_KRISTALL", [](QDialog& dialog) {
        Type(dialog, 1037, "1000");
        Type(dialog, 1007, "1000");
        Type(dialog, 1009, "975");
        Type(dialog, 1010, "975");
        Press(dialog, 1);
    }));
    const CVersuch stored = StoredRecord(number);
    EXPECT_EQ(std::string(stored.GetField(Fld::FlowOrCrystal)),
              "|-1||1000.0|975.0|25.0|2.5|1|1000.0|975.0|25.0|2.5|1|2000.0|1950.0|50.0|2.5|1|");
    EXPECT_NE(stored.GetTestList().find("[VA_GS_KRISTALL:8]"), std::string::npos);
    EXPECT_EQ(View().TestParts()->StatusOf("VA_GS_KRISTALL"), 8);
}

TEST_F(TestPartDispatchTest, ParticleShapeFormFollowsTheMaterialOrTheAnswer)
{
    Open(true);
    SelectNumber("12-3-25016");
    const auto opened = [this] {
        int dialogId = 0;
        ClickTestPart("VA_KORNF", [&](QDialog& dialog) {
            if (auto* editor = qobject_cast<CqlDialog*>(&dialog))
                dialogId = editor->TemplateId();
        });
        return dialogId;
    };
    EXPECT_EQ(opened(), 530) << "the entry's form \"0\" is the simple form";
    EXPECT_TRUE(m_messages.Calls().empty());

    // The same record whose material no longer names the test: the user chooses.
    int row = -1;
    CVersuch* record = View().GetSelectedRecord(&row);
    ASSERT_NE(record, nullptr);
    std::string material(record->GetField(Fld::MaterialRecord));
    material.replace(material.find("[VA_KORNF|20|0|]"), 16, "");
    record->SetFieldRaw(Fld::MaterialRecord, material);
    m_messages.Script({MsgResult::Yes, MsgResult::No});
    EXPECT_EQ(opened(), 530);
    EXPECT_EQ(opened(), 529);
    ASSERT_EQ(m_messages.Calls().size(), 2u);
    EXPECT_EQ(m_messages.Calls()[0].text, "Einfachen Kornform Dialog testen (sonst Standard Dialog) ?\n");
    EXPECT_EQ(m_messages.Calls()[0].flags & MsgIconMask, static_cast<unsigned>(MsgIconQuestion));
}

// Each test part of the table opens its own editor (Cancel stores nothing); the older keys
// and unknown ones open nothing.
TEST_F(TestPartDispatchTest, EveryTestPartOfTheTableOpensItsEditor)
{
    Open(true);
    CTestPartDispatch* dispatch = View().findChild<CTestPartDispatch*>();
    ASSERT_NE(dispatch, nullptr);
    struct Case
    {
        const char* key;
        const char* recordWith; // selects the first record with this test part, or this test number
        const char* dialog;     // the class of the dialog that opens, "" for none
    };
    const Case cases[] = {
        {"VA_GRUND", "VA_GRUND", "CGrunddatenDlg"},
        {"VA_SIEBL", "VA_SIEBL", ""},                         // starts the sieve-analysis program, not installed here
        {"VA_KORNF", "12-3-25005", "CKornformSDMEinfachDlg"}, // the material asks for the simple form
        {"VA_PLATT", "VA_PLATT", "CPlattigkeitDlg"},
        {"VA_ORGAN", "VA_ORGAN", "COrganUrsprungSDMDlg"},
        {"VA_BRUCH", "VA_BRUCH", "CGeo_b_BruchflaechigkeitDlg"},
        {"VA_PETRO", "VA_PETRO", "CPetrographieDlg"},
        {"VA_RCZUS", "12-3-25050", "CZusammRecycDlg"}, // not a railway grain class
        {"VA_WASSERG", "VA_WASSERG", "CWassergehaltDlg"},
        {"VA_SANDEQ", "VA_SANDEQ", "CDlgSandEq"},
        {"VA_FLIESSK", "VA_WASSERG", "CFliesskoefizientDlg"},
        {"VA_ALKALI", "VA_ALKALI", "CAlkaliDlg"},
        {"VA_ROHDI", "VA_ROHDI", "CRohdichte"},
        {"VA_WBS", "VA_WBS", "CWBSVerzweigungDlg"}, // no kind of armourstone test yet
        {"VA_100MM", "VA_WASSERG", "CLaenger100Dlg"},
        {"VA_GS_KORNFORM", "VA_GS_KORNFORM", "CKornformGleisschotterDlg"},
        {"VA_GS_UMWELT", "VA_GS_KRISTALL", "CUmweltvertraeglichkeitDlg"},
        {"VA_GS_WASSER", "VA_GS_WASSER", "CWasseraufnahmeDlg"},
        {"VA_GS_KRISTALL", "VA_GS_KRISTALL", "CKristallisationDlg"},
        {"VA_GS_PLATTIGKEIT", "VA_GS_PLATTIGKEIT", "CPlattigkeitGleisschotterDlg"},
        {"VA_GS_LAENGER100", "VA_GS_LAENGER100", "CLaenger100Dlg"},
        {"VA_GS_REINHEIT", "VA_GS_REINHEIT", "CReinheitGSDlg"},
    };
    ASSERT_EQ(std::size(cases), TestParts().size());
    const std::string before = StoreBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(FindTestPart(c.key), nullptr);
        if (std::string(c.recordWith).rfind("12-", 0) == 0)
            SelectNumber(c.recordWith);
        else
            ASSERT_FALSE(SelectRecordWith(c.recordWith).empty());
        ASSERT_NE(View().GetSelectedRecord(), nullptr);
        std::string opened;
        QObject guard;
        QTimer::singleShot(50, &guard, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                opened = dialog->metaObject()->className();
                dialog->close();
            }
        });
        EXPECT_TRUE(dispatch->Open(c.key));
        Settle();
        EXPECT_EQ(opened, c.dialog);
    }
    EXPECT_EQ(StoreBytes(), before);
    for (const char* key : {"VA_KRIST", "VA_REINH", "VA_UMWEL", "VA_NEU", ""})
        EXPECT_FALSE(dispatch->Open(key)) << key;
}

// A recycled railway grain class (12-3-26014, material RC-0041) lists its recycled composition
// after the ballast tests and enters it from there in the railway editor; a railway record
// without it keeps the nine ballast rows.
TEST_F(TestPartDispatchTest, RecycledRailwayGrainClassEntersItsCompositionFromTheList)
{
    Open(true);
    CButtonListbox& list = *View().TestParts();
    SelectNumber("12-3-25052");
    ASSERT_TRUE(list.RailwayMode());
    ASSERT_EQ(list.count(), 9);
    for (int row = 0; row < list.count(); ++row)
        EXPECT_EQ(list.GetKey(row), CTestPartStates::Keys(true)[static_cast<size_t>(row)]) << row;

    SelectNumber("12-3-26014");
    const CVersuch* record = Model().Record(RowOfNumber("12-3-26014"));
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->IsRailwayGrainMaterial());
    ExpectTestPartsOf("12-3-26014");
    ASSERT_EQ(list.count(), 10);
    EXPECT_EQ(list.GetKey(9), "VA_RCZUS");
    EXPECT_EQ(list.item(9)->text(), QStringLiteral("stoffl. Zusammens."));
    EXPECT_TRUE(list.IsAvailable(9));

    std::string opened;
    EXPECT_TRUE(ClickTestPart("VA_RCZUS", [&](QDialog& dialog) {
        opened = dialog.metaObject()->className();
        Type(dialog, CZusammRecycDBKGDlg::MassId(1), "18450");
        Type(dialog, CZusammRecycDBKGDlg::MassId(2), "6120,5");
        Press(dialog, 1);
    }));
    EXPECT_EQ(opened, "CZusammRecycDBKGDlg");
    const CVersuch stored = StoredRecord("12-3-26014");
    const std::string mix(stored.GetField(Fld::RecycledMix));
    // The third constituent is the one already stored; the shares are of the new total.
    EXPECT_EQ(mix.rfind("25182.8|100.0|Altschotter|18450.0|73.3|Neuschotter|6120.5|24.3|Betonbruch|612.3|2.4|", 0), 0u)
        << mix;
    EXPECT_NE(stored.GetTestList().find("[VA_RCZUS:1]"), std::string::npos) << stored.GetTestList();
    ExpectTestPartsOf("12-3-26014");
    EXPECT_EQ(list.count(), 10);
}

// One working record, the focused one: the test-part list, its squares and the editors follow
// it, also where the selection stays on another record. In the sample data 12-3-26006 has a
// water content, 12-3-26004 has none, and the last record 12-3-26009 has no crushed faces.
TEST_F(TestPartDispatchTest, TestPartsAndEditorsFollowTheFocusedRecord)
{
    Open(true);
    const std::string before = StoreBytes();
    const CVersuch selectedBefore = StoredRecord("12-3-26006");

    // Mouse: one record clicked, another Ctrl+clicked twice (selected, then deselected).
    ClickRow("12-3-26006");
    ClickRow("12-3-26004", Qt::ControlModifier);
    ClickRow("12-3-26004", Qt::ControlModifier);
    ASSERT_EQ(View().SelectedRows(), std::vector<int>{RowOfNumber("12-3-26006")});
    ASSERT_EQ(View().WorkingRow(), RowOfNumber("12-3-26004"));
    ExpectTestPartsOf("12-3-26004");
    EXPECT_FALSE(ClickTestPart("VA_WASSERG", [](QDialog&) {})) << "12-3-26004 has no water content";
    EXPECT_TRUE(ClickTestPart("VA_GRUND", [](QDialog& dialog) {
        EXPECT_TRUE(dialog.windowTitle().contains(QStringLiteral("12-3-26004"))) << dialog.windowTitle().toStdString();
    }));
    EXPECT_EQ(StoreBytes(), before);

    // Keyboard: a record selected, then Ctrl+End, which selects the last row as every move of
    // the keyboard does, and a test part clicked.
    ClickRow("12-3-26006");
    KeyToList(Qt::Key_End, Qt::ControlModifier);
    const int last = Model().rowCount() - 1;
    ASSERT_EQ(View().SelectedRows(), std::vector<int>{last});
    ASSERT_EQ(View().WorkingRow(), last);
    const std::string focused = NumberAt(last);
    ASSERT_EQ(focused, "12-3-26009");
    ExpectTestPartsOf(focused);
    EXPECT_FALSE(ClickTestPart("VA_BRUCH", [](QDialog&) {})) << "the focused record has no crushed faces";
    EXPECT_EQ(StoreBytes(), before);
    EXPECT_TRUE(ClickTestPart("VA_WASSERG", [&](QDialog& dialog) {
        EXPECT_TRUE(dialog.windowTitle().contains(QString::fromStdString(focused)))
            << dialog.windowTitle().toStdString();
        Type(dialog, 1261, "1063,4");
        Type(dialog, 1262, "1000");
        Press(dialog, 1);
    }));
    EXPECT_EQ(StoredRecord(focused).GetFieldPart(Fld::Water, 0), "6.3");
    const CVersuch selectedAfter = StoredRecord("12-3-26006");
    for (int field = 0; field < 33; ++field)
        EXPECT_EQ(std::string(selectedAfter.GetField(field)), std::string(selectedBefore.GetField(field))) << field;
    ExpectTestPartsOf(focused);
}

// Without a mouse, in German and in English: Tab goes from the record list to its test parts,
// the arrows move there, Return (or the keypad's Enter) or Space open the part as a click does
// (a part the record lacks stays shut), and Return on a record-list row opens what a
// double-click opens.
TEST_F(TestPartDispatchTest, KeyboardReachesAndOpensTheTestParts)
{
    // The class of the dialog that the key opens at the focus, "" when none opens.
    const auto keyOpens = [](int key) {
        std::string shown;
        QObject guard; // ends the timer when no dialog opened
        QTimer::singleShot(50, &guard, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->metaObject()->className();
                dialog->reject();
            }
        });
        QWidget* target = QApplication::focusWidget();
        if (!target)
            return std::string("no focus");
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
        Settle();
        return shown;
    };
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        LanguageTestFolder language;
        language.UseShippedEnglish();
        Language().LanguageCode = code;
        m_app.SetPermission(true, true);
        CreateDocumentAndWindow();
        m_frame->ActivateFrame();
        ShowWindow();
        CButtonListbox* parts = View().TestParts();
        // The record's row gets the focus in the active window (a closed editor leaves none).
        const auto focusOn = [&](const std::string& number) {
            SelectNumber(number);
            QApplication::setActiveWindow(m_frame.get());
            View().List()->setFocus();
            Settle();
            EXPECT_EQ(QApplication::focusWidget(), View().List());
        };
        // Moves the test-part list's current row down to the key.
        const auto downTo = [&](const std::string& key) {
            for (int i = 0; i < parts->count() && parts->GetKey(parts->currentRow()) != key; ++i)
                EXPECT_EQ(keyOpens(Qt::Key_Down), "");
            EXPECT_EQ(parts->GetKey(parts->currentRow()), key);
            EXPECT_EQ(QApplication::focusWidget(), parts);
        };

        focusOn("12-3-25005");
        const QModelIndex current = View().List()->currentIndex();
        EXPECT_EQ(keyOpens(Qt::Key_Tab), "");
        ASSERT_EQ(QApplication::focusWidget(), parts) << "Tab leaves the record list for the test parts";
        EXPECT_EQ(View().List()->currentIndex(), current) << "not a move to the next column";
        EXPECT_EQ(parts->currentRow(), 0);
        downTo("VA_PLATT");
        EXPECT_EQ(keyOpens(Qt::Key_Return), "CPlattigkeitDlg");

        focusOn("12-3-25016");
        EXPECT_EQ(keyOpens(Qt::Key_Tab), "");
        ASSERT_EQ(QApplication::focusWidget(), parts);
        downTo("VA_ROHDI");
        EXPECT_EQ(keyOpens(Qt::Key_Return), "") << "the record has no particle density";
        EXPECT_EQ(keyOpens(Qt::Key_Space), "");
        parts->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        downTo("VA_WASSERG");
        EXPECT_EQ(keyOpens(Qt::Key_Space), "CWassergehaltDlg");

        // Return on a row of the record list: the editor of its basic data, as a double-click.
        focusOn("12-3-25004");
        EXPECT_EQ(keyOpens(Qt::Key_Return), "CGrunddatenDlg");
        // The keypad's Enter is Return, in both lists.
        focusOn("12-3-25004");
        EXPECT_EQ(keyOpens(Qt::Key_Enter), "CGrunddatenDlg");
        focusOn("12-3-25005");
        EXPECT_EQ(keyOpens(Qt::Key_Tab), "");
        parts->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        downTo("VA_PLATT");
        EXPECT_EQ(keyOpens(Qt::Key_Enter), "CPlattigkeitDlg");
        m_frame.reset();
        m_doc.reset();
    }
}

namespace {
// Shows every page of the dialog's tab widgets (a page is translated when it is first shown).
void ShowEveryPage(QDialog& dialog)
{
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
        }
    }
}
} // namespace

// Opening every editor leaves the shipped language file as it is, in German and in English: the
// translation pass reads only the texts an editor is made with, never a text it shows for a
// record or one already translated, so nothing is added to the file. In English the dynamic
// texts stay the English ones.
TEST_F(TestPartDispatchTest, OpeningEveryEditorLeavesTheLanguageFileAsShipped)
{
    struct Case
    {
        const char* key;
        const char* number; // the record the editor opens for
        const char* dialog; // the class of the editor
        int choice;         // armourstone: the kind chosen first (control id), 0 for none
    };
    const Case cases[] = {
        {"VA_GRUND", "12-3-25004", "CGrunddatenDlg", 0},
        {"VA_GRUND", "12-3-25026", "CGrunddatenGSDlg", 0},
        {"VA_KORNF", "12-3-25016", "CKornformSDMEinfachDlg", 0},
        {"VA_KORNF", "12-3-25016", "", 0}, // the standard form, chosen below
        {"VA_PLATT", "12-3-25005", "CPlattigkeitDlg", 0},
        {"VA_ORGAN", "12-3-25004", "COrganUrsprungSDMDlg", 0},
        {"VA_BRUCH", "12-3-25009", "CGeo_b_BruchflaechigkeitDlg", 0},
        {"VA_BRUCH", "12-3-25033", "CGeo_b_BruchflaechigkeitDlg", 0},
        {"VA_PETRO", "12-3-25031", "CPetrographieDlg", 0},
        {"VA_RCZUS", "12-3-25050", "CZusammRecycDlg", 0},
        {"VA_RCZUS", "12-3-25019", "CZusammRecycDBKGDlg", 0},
        {"VA_WASSERG", "12-3-25004", "CWassergehaltDlg", 0},
        {"VA_SANDEQ", "12-3-25004", "CDlgSandEq", 0},
        {"VA_FLIESSK", "12-3-25004", "CFliesskoefizientDlg", 0},
        {"VA_ALKALI", "12-3-25031", "CAlkaliDlg", 0},
        {"VA_ROHDI", "12-3-25005", "CRohdichte", 0},
        {"VA_WBS", "12-3-25012", "CWBSDlg01", 1439},
        {"VA_WBS", "12-3-25041", "CWBSDlg02", 1438},
        {"VA_100MM", "12-3-25004", "CLaenger100Dlg", 0},
        {"VA_GS_KORNFORM", "12-3-25052", "CKornformGleisschotterDlg", 0},
        {"VA_GS_KORNFORM", "12-3-25019", "CKornformDlg", 0},
        {"VA_GS_UMWELT", "12-3-25052", "CUmweltvertraeglichkeitDlg", 0},
        {"VA_GS_WASSER", "12-3-25052", "CWasseraufnahmeDlg", 0},
        {"VA_GS_KRISTALL", "12-3-25052", "CKristallisationDlg", 0},
        {"VA_GS_PLATTIGKEIT", "12-3-25052", "CPlattigkeitGleisschotterDlg", 0},
        {"VA_GS_LAENGER100", "12-3-25052", "CLaenger100Dlg", 0},
        {"VA_GS_REINHEIT", "12-3-25052", "CReinheitGSDlg", 0},
    };
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        LanguageTestFolder language;
        language.UseShippedEnglish();
        const std::string shipped = language.Read("en");
        Language().LanguageCode = code;
        m_app.App().WriteProfileString("General", "LangCode", code);
        Open(true);
        CTestPartDispatch* dispatch = View().findChild<CTestPartDispatch*>();
        ASSERT_NE(dispatch, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " " + c.number);
            SelectNumber(c.number);
            // The standard particle-shape form: the material names no form, the user chooses.
            if (std::string(c.dialog).empty()) {
                CVersuch* record = View().GetSelectedRecord();
                ASSERT_NE(record, nullptr);
                std::string material(record->GetField(Fld::MaterialRecord));
                const std::size_t entry = material.find("[VA_KORNF|");
                if (entry != std::string::npos)
                    material.erase(entry, material.find(']', entry) + 1 - entry);
                record->SetFieldRaw(Fld::MaterialRecord, material);
                m_messages.Script({MsgResult::No});
            }
            std::string shown;
            QString title;
            const auto look = [&](QDialog& dialog) {
                ShowEveryPage(dialog);
                shown = dialog.metaObject()->className();
                title = dialog.windowTitle();
                dialog.reject();
            };
            OnNextDialog([&, c](QDialog& dialog) {
                if (c.choice == 0) {
                    look(dialog);
                    return;
                }
                OnNextDialog(look);
                Press(dialog, c.choice);
            });
            EXPECT_TRUE(dispatch->Open(c.key));
            Settle();
            for (const hang::Deadline deadline; shown.empty() && !deadline.Passed();)
                Settle();
            EXPECT_EQ(shown, std::string(c.dialog).empty() ? "CKornformSDMDlg" : c.dialog);
            EXPECT_FALSE(title.isEmpty() || title.startsWith('#')) << title.toStdString();
        }
        const std::string after = language.Read("en");
        EXPECT_EQ(after, shipped) << "entries added:\n" << LanguageTestFolder::AddedLines(shipped, after);
        m_frame.reset();
        m_doc.reset();
    }
}
