// The print preview of the selected records' reports.
#include "common/AppSettings.h"
#include "tests/support/SampleData.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/ui/ReportPrinter.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Preview runs the dialog modally, so the checks that need it open sit in a timer callback and
// leave their results in locals, which are compared after Preview returns.
TEST(ReportPreview, DrawsThePagesAgainOnEveryRepaint)
{
    std::vector<CVersuch> records;
    LoadTestDatabase(records, SampleDataFolder());
    std::vector<CVersuch*> selected;
    // The selection holds pointers into records, so that vector must not grow or be reordered from
    // here on.
    for (CVersuch& r : records)
        if (r.GetFieldPart(1, 0) == "12-3-25004" || r.GetFieldPart(1, 0) == "12-3-25011")
            selected.push_back(&r);
    ASSERT_EQ(selected.size(), 2u);
    AppSettings settings;
    CReportPrinter printer;
    printer.SetSettings(&settings);
    printer.SetRecordSource([&selected] { return selected; });
    std::vector<bool> flags;
    printer.SetPrintingFlag([&flags](bool on) { flags.push_back(on); });
    QPrinter qprinter(QPrinter::HighResolution);
    int paints = 0;
    bool flagDuringPreview = false;
    std::size_t pagesDuringPreview = 0;
    bool found = false;
    // Queued before Preview is called, because the callback can only run inside the dialog's own
    // event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        auto* widget = dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
        found = widget != nullptr;
        if (dialog) {
            // Connected once the dialog is already open, so paint requests made before this are
            // not counted: the two updatePreview calls below give exactly 2.
            QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, [&paints] { ++paints; });
            flagDuringPreview = !flags.empty() && flags.back();
            pagesDuringPreview = printer.Pages().size();
        }
        if (widget) {
            widget->updatePreview();
            widget->updatePreview();
        }
        // Rejecting the dialog ends its event loop and lets Preview return.
        if (dialog)
            dialog->reject();
    });
    printer.Preview(qprinter, nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(flagDuringPreview);
    EXPECT_EQ(pagesDuringPreview, 3u); // page A, then pages X and Y of the ballast record
    // One switch on and one off for the whole preview; the repaints in between add no entries.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(printer.Pages().empty());
}
