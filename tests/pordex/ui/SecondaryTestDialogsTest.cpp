#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "pordex/ui/NebenpruefungDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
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
