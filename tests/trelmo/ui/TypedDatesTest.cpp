// The date fields of the main program as a technician at the keyboard fills them, on a copy of
// the sample data: the period of a statistics file reached by its panel key, and the dates of
// the basic data and the sand equivalent opened as the test-part list opens them. A date typed
// as people write it is what is stored; a slip keeps the dialog open with the date shown before.
#include "common/ui/ControlIds.h"
#include "common/ui/DateEdit.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TestFolder.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "tests/trelmo/ui/SampleEditors.h"
#include "trelmo/editors/ui/GrunddatenDlg.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/ui/StatistikDlg.h"
#include "trelmo/ui/TestPartDispatch.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

class TypedDatesTest : public SampleDataWindowTest
{
protected:
    void SetUp() override
    {
        SampleDataWindowTest::SetUp();
        m_app.SetPermission(true, true);
        OpenWindow();
    }

    // Opens the dialog of a date field as the user does and runs `act` on it.
    void Open(const std::string& where, const std::function<void(QDialog&)>& act)
    {
        bool shown = false;
        const auto run = [&](QDialog& dialog) {
            act(dialog);
            shown = true;
        };
        if (where == "statistics") {
            Select({0}, 0);
            // Offscreen, the window is not active again after a dialog closed.
            QApplication::setActiveWindow(m_frame.get());
            View().List()->setFocus();
            // The panel button's letter clicks it a moment later: wait for its dialog.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (auto* dialog = qobject_cast<CStatistikDlg*>(QApplication::activeModalWidget())) {
                    poll.stop();
                    run(*dialog);
                    if (dialog->isVisible())
                        dialog->reject();
                }
            });
            poll.start(20);
            QTest::keyClick(View().List(), Qt::Key_Z, Qt::AltModifier);
            for (int i = 0; i < 100 && !shown; ++i)
                QTest::qWait(20);
        } else {
            const SampleEditor editor{where.c_str(), "12-3-25004", 0, false};
            SelectNumber(editor.number);
            CTestPartDispatch* dispatch = View().findChild<CTestPartDispatch*>();
            ASSERT_NE(dispatch, nullptr);
            OpenEditor(*dispatch, editor, run);
        }
        for (int i = 0; i < 20 && !shown; ++i)
            Settle();
        EXPECT_TRUE(shown) << where;
    }

    RecordingMessageBox m_messages;
};

// Entered by Tab, its day selected, as the user enters it.
CDateEdit* EnterField(QDialog& dialog, int id)
{
    auto* field = dynamic_cast<CDateEdit*>(ControlIds::Find(&dialog, id));
    EXPECT_NE(field, nullptr) << "no date field " << id;
    if (field) {
        QApplication::setActiveWindow(&dialog);
        field->setFocus(Qt::TabFocusReason);
    }
    return field;
}

} // namespace

TEST_F(TypedDatesTest, EveryDateFieldTakesADateAndRefusesASlip)
{
    struct Field
    {
        const char* where;
        int id;
        const char* name;
    };
    const Field fields[] = {
        {"statistics", CStatistikDlg::IdFirstDate, "von"},
        {"statistics", CStatistikDlg::IdLastDate, "bis"},
        {"VA_GRUND", CGrunddatenDlg::IdTestDate, "Prüfdatum"},
        {"VA_GRUND", CGrunddatenDlg::IdSamplingDate, "Probenahme am"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(std::string(f.where) + " " + f.name);
        m_messages.Clear();
        Open(f.where, [&](QDialog& dialog) {
            CDateEdit* field = EnterField(dialog, f.id);
            ASSERT_NE(field, nullptr);
            QTest::keyClicks(field, QStringLiteral("10.11.25"));
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_EQ(field->date(), QDate(2025, 11, 10));
            EXPECT_TRUE(m_messages.Calls().empty());

            const QDate kept = field->date();
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, QStringLiteral("10.13.2025"));
            QTest::keyClick(field, Qt::Key_Return);
            QTest::qWait(50);
            EXPECT_TRUE(dialog.isVisible()) << "went ahead with a slip";
            ASSERT_EQ(m_messages.Calls().size(), 1u);
            EXPECT_NE(m_messages.Calls()[0].text.find(f.name), std::string::npos) << m_messages.Calls()[0].text;
            EXPECT_EQ(field->date(), kept);
        });
    }
}

// The case seen: "01.01.2024" typed into the selected day of "von" wrote two weeks instead of
// three years.
TEST_F(TypedDatesTest, AStatisticsFileCoversThePeriodTyped)
{
    m_messages.Script({MsgResult::No});
    Open("statistics", [&](QDialog& dialog) {
        QTest::keyClicks(EnterField(dialog, CStatistikDlg::IdFirstDate), QStringLiteral("01.01.2024"));
        CDateEdit* last = EnterField(dialog, CStatistikDlg::IdLastDate);
        QTest::keyClicks(last, QStringLiteral("31.12.25"));
        QTest::keyClick(last, Qt::Key_Return);
    });
    Settle();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(m_data / "stat"))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    const std::string text = TestFolder::Get(files[0]);
    EXPECT_NE(text.find("DATUMVON=2024-01-01\r\n"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("DATUMBIS=2025-12-31\r\n"), std::string::npos) << text.substr(0, 400);
}

TEST_F(TypedDatesTest, TheSamplingDateTypedIsStored)
{
    Open("VA_GRUND", [&](QDialog& dialog) {
        CDateEdit* sampling = EnterField(dialog, CGrunddatenDlg::IdSamplingDate);
        QTest::keyClicks(sampling, QStringLiteral("10.11.2025"));
        QTest::keyClick(sampling, Qt::Key_Return);
    });
    Settle();
    EXPECT_TRUE(m_messages.Calls().empty());
    const std::string stored = StoredRecord("12-3-25004").GetFieldPart(Fld::Basic, Basic::SamplingDate);
    EXPECT_EQ(stored.substr(0, 8), "20251110");
}
