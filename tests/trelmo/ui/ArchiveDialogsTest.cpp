// The archive dialogs as a user meets them: the year and month check boxes that follow each
// other, the protocols with their notes and the import figures. With QALO_SHOT_DIR set, each
// saves its picture there.
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "tests/support/HangLimit.h"
#include "tests/support/UiTestApp.h"
#include "trelmo/ui/ArchivierenDlg.h"
#include "trelmo/ui/ArchivierungsProtokollDlg.h"
#include "trelmo/ui/DearchivierenDlg.h"
#include "trelmo/ui/ImportStatistikDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Processes events for at least 30 ms and, if a dialog is given, until its pending link between
// year and month checks is done, at most up to the hang limit. Checks read before that could still
// show the old state.
void Settle(const CArchiveChoiceDlg* dialog = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30 || (dialog && dialog->LinkPending() && clock.elapsed() < hang::kLimitMs))
        QApplication::processEvents();
}

// Without QALO_SHOT_DIR this only settles the window; with it, a picture that cannot be saved
// fails the test.
void Shoot(QWidget* window, const char* name)
{
    Settle();
    if (const char* folder = std::getenv("QALO_SHOT_DIR")) {
        EXPECT_TRUE(window->grab().toImage().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name)));
    }
}

// Year and month rows are all top-level items, so the result has one entry per row in the order
// shown.
std::vector<bool> Checks(QTreeWidget* list)
{
    std::vector<bool> checked;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        checked.push_back(list->topLevelItem(i)->checkState(0) == Qt::Checked);
    return checked;
}

} // namespace

TEST(ArchiveDialogs, YearAndMonthChecksFollowEachOtherAndOkGivesTheMonths)
{
    UiTestApp app;
    // Each year row comes before its months and carries their sum: 3 for 2024 from 2 and 1.
    std::vector<ArchiveOfferRow> rows = {{"2024", "  2024", 3, true},
                                         {"202403", "     03/2024", 2, false},
                                         {"202404", "     04/2024", 1, false},
                                         {"2025", "  2025", 1, true},
                                         {"202501", "     01/2025", 1, false}};
    CArchivierenDlg dialog("/daten/archiv", rows);
    dialog.show();
    QTreeWidget* list = dialog.List();
    EXPECT_EQ(GetDlgItemText(&dialog, CArchivierenDlg::kFolderId), "/daten/archiv");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "2");
    EXPECT_TRUE(list->isColumnHidden(2));
    EXPECT_EQ(list->headerItem()->text(0).toStdString(), "       Jahr bzw. Monat/Jahr");

    // Checking a year checks its months, here rows 1 and 2, and leaves 2025 alone.
    ASSERT_TRUE(dialog.CheckKey("2024"));
    Settle(&dialog);
    EXPECT_EQ(Checks(list), (std::vector<bool>{true, true, true, false, false}));
    // Unchecking April also clears the year, since not all its months are checked any more, but
    // March keeps its check.
    ASSERT_TRUE(dialog.CheckKey("202404", false));
    Settle(&dialog);
    EXPECT_EQ(Checks(list), (std::vector<bool>{false, true, false, false, false}));
    ASSERT_TRUE(dialog.CheckKey("202501"));
    Settle(&dialog);
    Shoot(&dialog, "archive-dialog.png");
    qobject_cast<QAbstractButton*>(ControlIds::Find(&dialog, 1))->click();
    // Only month keys are returned, never a year's, in the order of the rows.
    EXPECT_EQ(dialog.CheckedMonths(), (std::vector<std::string>{"202403", "202501"}));

    CDearchivierenDlg back("/daten/archiv", ArchiveOffer::ForDearchiving({"202403", "202501"}));
    back.show();
    // Two months from two different years give four rows, because each year gets a row of its own;
    // row 1 is therefore March 2024.
    EXPECT_EQ(back.List()->topLevelItemCount(), 4);
    EXPECT_EQ(back.List()->topLevelItem(1)->text(0), "    03 / 2024");
    EXPECT_EQ(back.List()->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST(ArchiveDialogs, ProtocolShowsItsFootnoteOnlyWhenAMonthWasRefused)
{
    UiTestApp app;
    for (bool footnote : {false, true}) {
        CArchivierungsProtokollDlg dialog(" Monat/Jahr | archiviert?\r\n 03/2024    | ja\r\n", footnote);
        // Shown before the checks, as isVisible is false for a child of a hidden window whatever
        // the footnote flag says.
        dialog.show();
        auto* text = qobject_cast<QPlainTextEdit*>(ControlIds::Find(&dialog, 1007));
        ASSERT_NE(text, nullptr);
        // The text box holds its lines with plain \n, so the \r of the protocol text is gone.
        EXPECT_EQ(text->toPlainText().toStdString(), " Monat/Jahr | archiviert?\n 03/2024    | ja\n");
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(ControlIds::Find(&dialog, 1237)->isVisible(), footnote);
        if (footnote)
            Shoot(&dialog, "archive-protocol.png");
    }
    // Two different figures, so that swapped added and skipped counts would be noticed.
    CImportStatistikDlg figures(3, 2);
    figures.show();
    EXPECT_EQ(GetDlgItemText(&figures, CImportStatistikDlg::kAddedId), "3");
    EXPECT_EQ(GetDlgItemText(&figures, CImportStatistikDlg::kSkippedId), "2");
}
