// The print frame of the programs: which pages a job draws, the print dialog's page range,
// output to PDF and the messages of jobs that cannot be done.
#include "tests/support/RecordingMessageBox.h"
#include "common/ui/PagePrinter.h"
#include "common/ui/QtDeviceContext.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestFolder.h"

#include <QApplication>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A document of `count` pages that writes "Blatt n" on page n and notes what it was asked.
struct Document
{
    explicit Document(int count) : pages(count) { }

    // The frame's callbacks hold a pointer to this document, so the document must outlive the
    // frame and must not be moved. The first lays out and returns the number of pages, the second
    // draws one page, the third counts the ended jobs.
    PagePrinter Frame()
    {
        PagePrinter frame(
            [this](const DeviceCapsTable& caps) {
                ++layouts;
                lastCaps = caps;
                return pages;
            },
            [this](QtDeviceContext& dc, int page) {
                drawn.push_back(page);
                // The tests look for this text in the finished PDF, not for its position.
                dc.TextOut(2000, -2000, "Blatt " + std::to_string(page));
            });
        frame.SetJobEnded([this] { ++ended; });
        return frame;
    }

    // What the layout returns; a negative number refuses the job.
    int pages;
    int layouts = 0;
    // Grows by one for each job, whether it was printed, failed or was cancelled. Tests that run
    // two jobs expect 2 after the second.
    int ended = 0;
    // What the last layout was told about the page. The tests read the printable width and height
    // in millimetres from it.
    DeviceCapsTable lastCaps;
    // Page numbers in the order drawn, counted from 1. It grows from job to job, so a test clears
    // it before a second one.
    std::vector<int> drawn;
};

// Gives a braced list a type for the comparison macros, which cannot deduce one, and its
// parentheses keep the commas from parting the macro's arguments.
std::vector<int> Pages(std::initializer_list<int> pages)
{
    return pages;
}

} // namespace

TEST(PagePrinter, PagesInRangeStayWithinTheDocument)
{
    struct Case
    {
        const char* meaning;
        // A 0 in `from` or `to` leaves that side of the range open.
        int count, from, to;
        std::vector<int> pages;
    };
    // A range is cut at the last page: 2 to 9 of three pages gives 2 and 3. One that lies wholly
    // behind the document, or runs backwards, gives an empty list.
    const Case cases[] = {
        {"open range: all", 3, 0, 0, Pages({1, 2, 3})},
        {"inner range", 4, 2, 3, Pages({2, 3})},
        {"to beyond the last page", 3, 2, 9, Pages({2, 3})},
        {"open start", 3, 0, 2, Pages({1, 2})},
        {"single page", 3, 3, 3, Pages({3})},
        {"from beyond the last page", 3, 5, 9, Pages({})},
        {"from after to", 3, 3, 1, Pages({})},
        {"no pages at all", 0, 0, 0, Pages({})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PagePrinter::PagesInRange(c.count, c.from, c.to), c.pages) << c.meaning;
}

TEST(PagePrinter, ChosenPagesFollowThePageRangesOfTheDialog)
{
    QPrinter printer(QPrinter::HighResolution);
    // With PDF as the output the test needs no printer on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    EXPECT_EQ(PagePrinter::ChosenPages(printer, 3), Pages({1, 2, 3}));

    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("1-2,5")));
    EXPECT_EQ(PagePrinter::ChosenPages(printer, 6), Pages({1, 2, 5})); // not 1 to 5
    // The same ranges in a document of four pages: the 5 drops out and 1 to 2 stays.
    EXPECT_EQ(PagePrinter::ChosenPages(printer, 4), Pages({1, 2}));
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("7-9")));
    EXPECT_EQ(PagePrinter::ChosenPages(printer, 4), Pages({}));
}

TEST(PagePrinter, PrintsOnlyTheChosenPagesIntoThePdf)
{
    TestFolder folder("page-printer");
    RecordingMessageBox boxes;
    Document doc(4);
    PagePrinter frame = doc.Frame();
    QPrinter printer(QPrinter::HighResolution);
    const std::filesystem::path pdf = folder.Path() / "seiten.pdf";
    PagePrinter::SetUpPdf(printer, QString::fromStdString(pdf.string()));
    ASSERT_TRUE(frame.PrintPages(printer, 2, 3));
    EXPECT_EQ(doc.drawn, Pages({2, 3}));
    EXPECT_EQ(doc.ended, 1);
    // Reads the written file back. It must hold two pages, so the document's page 2 is the first
    // page of the file.
    const std::vector<std::string> texts = pdf_text::PageTexts(pdf);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Blatt 2"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("Blatt 3"), std::string::npos) << texts[1];
    EXPECT_TRUE(boxes.Calls().empty());
    // A4 with 5 mm margins: the layout sees the printable area.
    EXPECT_EQ(doc.lastCaps.horzSize, 200);
    // A4 is 210 by 297 mm, which leaves 210 - 10 = 200 and 297 - 10 = 287.
    EXPECT_EQ(doc.lastCaps.vertSize, 287);

    // A range without a page of the document prints nothing and says so.
    doc.drawn.clear();
    // The document has four pages, so 5 to 9 selects nothing. The same printer and frame are used
    // again, so this also shows that a frame can run a second job.
    EXPECT_FALSE(frame.PrintPages(printer, 5, 9));
    EXPECT_TRUE(doc.drawn.empty());
    EXPECT_EQ(doc.ended, 2);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("Der gewählte Seitenbereich enthält keine Seite"), std::string::npos)
        << boxes.Calls()[0].text;
}

TEST(PagePrinter, AnUnwritablePdfIsReportedNotClaimedAsPrinted)
{
    TestFolder folder("page-printer-fail");
    RecordingMessageBox boxes;
    Document doc(2);
    PagePrinter frame = doc.Frame();
    // The folders "no" and "such" are not created, so the file cannot be opened for writing.
    const std::string target = (folder.Path() / "no" / "such" / "x.pdf").string();
    EXPECT_FALSE(frame.PrintToPdf(QString::fromStdString(target)));
    // The failure must be found before the first page is drawn.
    EXPECT_TRUE(doc.drawn.empty());
    EXPECT_EQ(doc.ended, 1);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    // Three parts on lines of their own: what failed, why, and the path concerned.
    EXPECT_EQ(boxes.Calls()[0].text,
              "Der Bericht kann nicht gedruckt werden:\nDie PDF-Datei kann nicht geschrieben werden:\n" + target);
    EXPECT_EQ(boxes.Calls()[0].caption, "Druck/Seitenansicht");

    // A program names what it prints.
    boxes.Clear();
    frame.SetFailureText(21304, "Die Statistik kann nicht gedruckt werden:");
    EXPECT_FALSE(frame.PrintToPdf(QString::fromStdString(target)));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so the program's own
    // text must have replaced the general first line, not just been added.
    EXPECT_EQ(boxes.Calls()[0].text.rfind("Die Statistik kann nicht gedruckt werden:\n", 0), 0u);
}

TEST(PagePrinter, LayoutThatRefusesEndsTheJobUnprinted)
{
    TestFolder folder("page-printer-refuse");
    RecordingMessageBox boxes;
    // The layout callback returns this -1, which stands for a refusal. It differs from a range
    // without pages, where the frame itself shows a message.
    Document doc(-1);
    PagePrinter frame = doc.Frame();
    const std::filesystem::path pdf = folder.Path() / "x.pdf";
    EXPECT_FALSE(frame.PrintToPdf(QString::fromStdString(pdf.string())));
    EXPECT_TRUE(doc.drawn.empty());
    EXPECT_EQ(doc.ended, 1);
    EXPECT_TRUE(boxes.Calls().empty()); // the layout tells the user itself
    // A refused job must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(PagePrinter, OrientationOfTheProgramIsSetBeforeTheLayout)
{
    TestFolder folder("page-printer-turn");
    Document doc(1);
    PagePrinter frame = doc.Frame();
    frame.SetOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(frame.PrintToPdf(QString::fromStdString((folder.Path() / "quer.pdf").string())));
    // Width and height have changed places against portrait, where they are 200 and 287. The
    // layout callback recorded them, so the orientation was in force before it ran.
    EXPECT_EQ(doc.lastCaps.horzSize, 287);
    EXPECT_EQ(doc.lastCaps.vertSize, 200);
    // Asks the command line tool pdfinfo, which must be installed. The quotes keep a path with
    // blanks in one piece for the shell.
    const std::string info = pdf_text::Shell("pdfinfo '" + (folder.Path() / "quer.pdf").string() + "'");
    // A4 in points of 1/72 inch: 297 / 25.4 * 72 is about 842 and 210 / 25.4 * 72 about 595, the
    // longer side first.
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
}

TEST(PagePrinter, PrintDialogOffersTheDocumentsPagesAndPrintsTheRangeChosen)
{
    TestFolder folder("page-printer-dialog");
    RecordingMessageBox boxes;
    Document doc(5);
    PagePrinter frame = doc.Frame();
    QPrinter printer(QPrinter::HighResolution);
    const std::filesystem::path pdf = folder.Path() / "dialog.pdf";
    PagePrinter::SetUpPdf(printer, QString::fromStdString(pdf.string()));
    // A range left from an earlier job is not taken over.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("1")));

    // Filled inside the dialog and checked after Print has returned.
    int maxPage = 0;
    int toMaximum = 0;
    bool allChosen = false;
    bool rangeOffered = false;
    // Queued before Print, which blocks until the dialog closes; the timer then fires in the
    // dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        maxPage = dialog->maxPage();
        // The buttons and number fields are found by the object names they carry inside Qt's
        // dialog. One that is missing gives null, which the lines below turn into 0 or false, so
        // the test fails at a check instead of crashing.
        auto* all = dialog->findChild<QRadioButton*>(QStringLiteral("printAll"));
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        toMaximum = to ? to->maximum() : 0;
        allChosen = all && all->isChecked();
        rangeOffered = range && from && to && range->isEnabled();
        if (rangeOffered) {
            range->setChecked(true);
            from->setValue(2);
            to->setValue(4);
        }
        dialog->accept();
    });
    ASSERT_TRUE(frame.Print(printer, nullptr));
    EXPECT_EQ(maxPage, 5);
    EXPECT_EQ(toMaximum, 5);
    // The range of page 1 set on the printer above must not have preselected the range button.
    EXPECT_TRUE(allChosen);
    // Stops here if no range could be chosen, as the page lists below would then fail for a
    // misleading reason.
    ASSERT_TRUE(rangeOffered);
    EXPECT_EQ(doc.drawn, Pages({2, 3, 4}));
    const std::vector<std::string> texts = pdf_text::PageTexts(pdf);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("Blatt 2"), std::string::npos);
    EXPECT_EQ(doc.ended, 1);
    EXPECT_TRUE(boxes.Calls().empty());

    // Cancelled: nothing drawn, the job still ends.
    doc.drawn.clear();
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(frame.Print(printer, nullptr));
    EXPECT_TRUE(doc.drawn.empty());
    EXPECT_EQ(doc.ended, 2);
}
