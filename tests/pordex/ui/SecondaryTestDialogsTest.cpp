#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "pordex/ui/NebenpruefungDialogs.h"
#include "pordex/ui/WTSEinSiebDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Presses the button with the given id on the next modal dialog; saves a picture of it first
// when a file name and the picture folder are given.
void PressOnModal(int id, const char* picture = nullptr)
{
    QTimer::singleShot(0, [id, picture] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        const QByteArray folder = qgetenv("QALO_SCREENSHOT_PORDEX");
        if (picture && !folder.isEmpty())
            dialog->grab().save(QString::fromUtf8(folder) + "-" + picture);
        auto* button = qobject_cast<QPushButton*>(ControlIds::Find(dialog, id));
        ASSERT_NE(button, nullptr);
        button->click();
    });
}

} // namespace

// Each parameter dialog opens on its test's item and hands it back on OK; the key of the test
// stays in the item.
TEST(SecondaryTestDialogs, OkHandsTheItemBackCancelKeepsIt)
{
    const struct
    {
        const char* key;
        const char* item;
    } cases[] = {
        {"VA_UWERT", "VA_UWERT|2.4_GE"},
        {"VA_FLIESSK", "VA_FLIESSK|38_LE"},
        {"VA_SANDEQ", "VA_SANDEQ|_GE|65|70|12.03.2024"},
        {"VA_ALKALI", "VA_ALKALI|1|2"},
        {"VA_KORNF", "VA_KORNF|15|1|4.0-8.0"},
        {"VA_RCZUS", "VA_RCZUS|Beton@Ziegel@@@@@@@@@@@|10.0_LE@5.0_LE@@@@@@@@@@@"},
    };
    for (const auto& c : cases) {
        std::string item = c.item;
        PressOnModal(IDOK, std::string(c.key) == "VA_SANDEQ" ? "sandeq.png" : nullptr);
        EXPECT_TRUE(RunSecondaryTestDialog(c.key, item, nullptr)) << c.key;
        EXPECT_EQ(item, c.item) << c.key;

        item = "unchanged";
        PressOnModal(IDCANCEL);
        EXPECT_FALSE(RunSecondaryTestDialog(c.key, item, nullptr)) << c.key;
        EXPECT_EQ(item, "unchanged") << c.key;
    }
    // A test without parameters has no dialog.
    std::string item = "VA_SIEBL";
    EXPECT_FALSE(RunSecondaryTestDialog("VA_SIEBL", item, nullptr));
    EXPECT_EQ(item, "VA_SIEBL");
}

// A typed value that is no number is refused where it is typed: OK keeps the dialog open, the
// field its value, and a message names the field. It was stored before ("62|x" as "62/x"). The
// same holds for an OK clicked with the mouse, whose press takes the focus from the field first,
// and for Return or the keypad's Enter in the field.
TEST(SecondaryTestDialogs, ASlipInANumberFieldIsRefusedAndTheFieldKeepsItsValue)
{
    RecordingMessageBox messages;
    const struct
    {
        const char* key;
        const char* item;
        int field;
        const char* slip;
        const char* name;
    } cases[] = {
        {"VA_UWERT", "VA_UWERT|2.4_GE", 8001, "2,4x", "U-Wert"},
        {"VA_KORNF", "VA_KORNF|15|1|4.0-8.0", 1057, "62|x", "Ggf. Sollwert"},
        {"VA_SANDEQ", "VA_SANDEQ|_GE|65|70|12.03.2024", 1012, "6S", "Mittelwert"},
        {"VA_RCZUS", "VA_RCZUS|Beton@Ziegel@@@@@@@@@@@|10.0_LE@5.0_LE@@@@@@@@@@@", 1021, "5%", "Ziegel"},
        {"VA_BRUCH", "VA_BRUCH|-100|0-||4/8|-|-|-", 1088, "1e2", "Anteil gebr. Oberfl. > 50%"},
    };
    enum class Go { Click, MouseClick, Return, KeypadEnter };
    for (const auto& c : cases) {
        for (const Go go : {Go::Click, Go::MouseClick, Go::Return, Go::KeypadEnter}) {
            SCOPED_TRACE(std::string(c.key)
                         + (go == Go::Click            ? " click"
                                : go == Go::MouseClick ? " mouse click"
                                : go == Go::Return     ? " Return"
                                                       : " keypad Enter"));
            messages.Clear();
            std::string item = c.item;
            QString before, after;
            bool stayed = false;
            QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                ASSERT_NE(dialog, nullptr);
                auto* edit = qobject_cast<QLineEdit*>(ControlIds::Find(dialog, c.field));
                ASSERT_NE(edit, nullptr);
                auto* ok = qobject_cast<QPushButton*>(ControlIds::Find(dialog, IDOK));
                before = edit->text();
                if (go != Go::Click) {
                    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, hang::kLimitMs));
                    edit->setFocus();
                }
                edit->selectAll();
                edit->insert(QString::fromUtf8(c.slip));
                if (go == Go::Click)
                    ok->click();
                else if (go == Go::MouseClick)
                    QTest::mouseClick(ok, Qt::LeftButton);
                else if (go == Go::Return)
                    QTest::keyClick(edit, Qt::Key_Return);
                else
                    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
                QTest::qWait(100);
                stayed = dialog->isVisible();
                after = edit->text();
                qobject_cast<QPushButton*>(ControlIds::Find(dialog, IDCANCEL))->click();
            });
            EXPECT_FALSE(RunSecondaryTestDialog(c.key, item, nullptr));
            EXPECT_TRUE(stayed);
            EXPECT_EQ(after, before);
            EXPECT_EQ(item, c.item);
            ASSERT_EQ(messages.Calls().size(), 1u);
            const std::string& said = messages.Calls().front().text;
            EXPECT_NE(said.find(std::string("\"") + c.slip + "\""), std::string::npos) << said;
            EXPECT_NE(said.find(c.name), std::string::npos) << said;
        }
    }

    // The typical passing at one sieve of the plant-typical grading.
    messages.Clear();
    CWTSEinSiebDlg passing(QStringLiteral("16.0"), QStringLiteral("92.5"));
    passing.show();
    auto* edit = qobject_cast<QLineEdit*>(ControlIds::Find(&passing, 1013));
    edit->selectAll();
    edit->insert(QStringLiteral("abc"));
    qobject_cast<QPushButton*>(ControlIds::Find(&passing, IDOK))->click();
    EXPECT_TRUE(passing.isVisible());
    EXPECT_EQ(passing.Passing(), QStringLiteral("92.5"));
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_NE(messages.Calls().front().text.find("\"Durchgang [%]\""), std::string::npos);
}
