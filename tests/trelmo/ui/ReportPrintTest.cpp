// The reports of selected records printed through Qt's printer into a PDF file, read back
// with the poppler tools.
#include "common/ui/ControlIds.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/PagePrinter.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/UiTestApp.h"
#include "tests/trelmo/ui/ReportPdf.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace report_pdf;

namespace {

std::vector<CVersuch*> ByNumber(std::vector<CVersuch>& records, const std::vector<std::string>& numbers)
{
    std::vector<CVersuch*> out;
    for (const std::string& number : numbers)
        for (CVersuch& r : records)
            if (r.GetFieldPart(1, 0) == number)
                out.push_back(&r);
    return out;
}

std::vector<std::string> Entries(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t end = list.find(';', pos);
        out.push_back(list.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        if (end == std::string::npos)
            return out;
        pos = end + 1;
    }
}

// Whether one line of the text holds both words.
bool HasLineWith(const std::string& text, const std::string& a, const std::string& b)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::vector<std::string> words;
        std::size_t w = pos;
        while (w < end) {
            const std::size_t start = text.find_first_not_of(' ', w);
            if (start == std::string::npos || start >= end)
                break;
            std::size_t stop = text.find(' ', start);
            if (stop == std::string::npos || stop > end)
                stop = end;
            words.push_back(text.substr(start, stop - start));
            w = stop;
        }
        auto has = [&words](const std::string& word) {
            for (const std::string& x : words)
                if (x == word)
                    return true;
            return false;
        };
        if (has(a) && has(b))
            return true;
        pos = end + 1;
    }
    return false;
}

} // namespace

TEST(ReportPrint, PageAOfThreeMaterialKindsToOnePdf)
{
    std::vector<CVersuch> records = SampleRecords();
    // A sand for concrete, a frost-protection mixture and asphalt chippings.
    const std::vector<CVersuch*> selected = ByNumber(records, {"12-3-25004", "12-3-25009", "12-3-25018"});
    ASSERT_EQ(selected.size(), 3u);
    PrintRun run("report-print", selected);
    // QALO_REPORT_PDF=<file> keeps the file, to look at it.
    ASSERT_TRUE(run.Print("berichte.pdf", "QALO_REPORT_PDF"));
    EXPECT_TRUE(run.printer.Pages().empty()); // freed when the job ends

    const std::string info = Shell("pdfinfo '" + run.pdf.string() + "' 2>/dev/null");
    EXPECT_EQ(PageCount(info), 3) << info;
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;

    const std::vector<std::string> pages = PageTexts(run.pdf);
    ASSERT_EQ(pages.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const CVersuch& r = *selected[i];
        const std::string& page = pages[i];
        const std::string number = r.GetFieldPart(1, 0);
        EXPECT_NE(page.find(number), std::string::npos) << number;
        EXPECT_NE(page.find(r.GetFieldPart(18, 0)), std::string::npos) << number;
        EXPECT_NE(page.find("KORNSUMMENLINIE"), std::string::npos) << number;
        // Each sieve size with its passing on one line of the table.
        const std::vector<std::string> sizes = Entries(r.GetFieldPart(3, 2));
        const std::vector<std::string> passings = Entries(r.GetFieldPart(3, 10));
        ASSERT_GE(sizes.size(), 5u) << number;
        for (std::size_t k = 0; k + 1 < sizes.size(); ++k)
            EXPECT_TRUE(HasLineWith(page, sizes[k], passings[k]))
                << number << ": sieve " << sizes[k] << " passing " << passings[k];
        // The verdict of the evaluated requirements.
        const bool met = r.GetTestList().find("[VA_SIEBL:8]") != std::string::npos;
        EXPECT_NE(page.find(met ? " ja" : " nein"), std::string::npos) << number << page;
    }
}

TEST(ReportPrint, PageRangeAndNoSelection)
{
    std::vector<CVersuch> records = SampleRecords();
    const std::vector<CVersuch*> selected = ByNumber(records, {"12-3-25004", "12-3-25009", "12-3-25018"});
    PrintRun run("report-range", selected);
    CReportPrinter& printer = run.printer;
    ASSERT_EQ(printer.BuildSelectionPages(), 3);
    const TestFolder& folder = run.folder;
    const std::filesystem::path pdf = folder.Path() / "seiten.pdf";
    QPrinter qprinter(QPrinter::HighResolution);
    PagePrinter::SetUpPdf(qprinter, QString::fromStdString(pdf.string()));
    ASSERT_TRUE(printer.PrintPages(qprinter, 2, 3));
    const std::vector<std::string> pages = PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("12-3-25009"), std::string::npos);
    EXPECT_NE(pages[1].find("12-3-25018"), std::string::npos);

    // Nothing selected: the message, and no file.
    RecordingMessageBox boxes;
    CReportPrinter none;
    none.SetSettings(&run.settings);
    none.SetRecordSource([] { return std::vector<CVersuch*>{}; });
    const std::filesystem::path empty = folder.Path() / "leer.pdf";
    EXPECT_FALSE(none.PrintToPdf(QString::fromStdString(empty.string())));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Es muss mindestens ein Eintrag ausgewählt sein!");
    EXPECT_EQ(boxes.Calls()[0].caption, "Druck/Seitenansicht");
    EXPECT_FALSE(std::filesystem::exists(empty) && std::filesystem::file_size(empty) > 0);

    // A record without report pages: the message names it (no page range was chosen).
    boxes.Clear();
    const std::vector<CVersuch*> pageless = ByNumber(records, {"12-3-26008"});
    ASSERT_EQ(pageless.size(), 1u);
    ASSERT_EQ(pageless[0]->CountReportPages(), 0);
    CReportPrinter bare;
    bare.SetSettings(&run.settings);
    bare.SetRecordSource([&pageless] { return pageless; });
    EXPECT_FALSE(bare.PrintToPdf(QString::fromStdString(empty.string())));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text.find("Seitenbereich"), std::string::npos) << boxes.Calls()[0].text;
    EXPECT_NE(boxes.Calls()[0].text.find("12-3-26008"), std::string::npos) << boxes.Calls()[0].text;

    // A file that cannot be written is reported, not claimed as printed.
    boxes.Clear();
    EXPECT_FALSE(printer.PrintToPdf(QString::fromStdString((folder.Path() / "no" / "such" / "x.pdf").string())));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text.rfind("Der Bericht kann nicht gedruckt werden:", 0), 0u) << boxes.Calls()[0].text;
}

namespace {

// The margins of what the first sheet of the PDF file prints (mm): the bounds of its dark pixels.
QMarginsF InkMargins(const std::filesystem::path& pdf)
{
    constexpr int kDpi = 100;
    const std::string pgm = pdf_text::Shell("pdftoppm -gray -r " + std::to_string(kDpi) + " -singlefile '"
                                            + pdf.string() + "' 2>/dev/null");
    std::istringstream header(pgm);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    header >> magic >> width >> height >> maxValue;
    const auto begin = static_cast<std::size_t>(header.tellg()) + 1;
    if (magic != "P5" || width <= 0 || height <= 0 || pgm.size() < begin + std::size_t(width) * std::size_t(height))
        return {};
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (static_cast<unsigned char>(pgm[begin + std::size_t(y) * std::size_t(width) + std::size_t(x)]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double mm = 25.4 / kDpi;
    return QMarginsF(left * mm, top * mm, (width - 1 - right) * mm, (height - 1 - bottom) * mm);
}

} // namespace

// The report keeps its own margins, whatever margins the printer's page layout holds: the page
// set-up shows those it prints with, read-only, and OK leaves the layout's margins as they were.
// The sheet's frame lies on the margins shown at the top, right and bottom.
TEST(ReportPrint, ThePageSetUpShowsTheMarginsTheReportPrintsWith)
{
    UiTestApp app;
    std::vector<CVersuch> records = SampleRecords();
    PrintRun run("report-margins", ByNumber(records, {"12-3-25009"}));
    QPrinter qprinter(QPrinter::HighResolution);
    const std::filesystem::path pdf = run.folder.Path() / "rand.pdf";
    PagePrinter::SetUpPdf(qprinter, QString::fromStdString(pdf.string()));
    const QMarginsF layoutMargins = qprinter.pageLayout().margins(QPageLayout::Millimeter);

    std::vector<double> shown;
    bool readOnly = true;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CPageSetupDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const int id :
             {CPageSetupDlg::IdLeft, CPageSetupDlg::IdTop, CPageSetupDlg::IdRight, CPageSetupDlg::IdBottom}) {
            auto* edit = qobject_cast<QLineEdit*>(ControlIds::Find(dialog, id));
            ASSERT_NE(edit, nullptr);
            readOnly = readOnly && edit->isReadOnly();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("30"));
            shown.push_back(edit->text().toDouble());
        }
        QTest::mouseClick(qobject_cast<QWidget*>(ControlIds::Find(dialog, IDOK)), Qt::LeftButton);
    });
    EXPECT_TRUE(run.printer.PageSetUp(qprinter, nullptr));
    EXPECT_TRUE(readOnly) << "a margin field that changes nothing is offered";
    EXPECT_EQ(qprinter.pageLayout().margins(QPageLayout::Millimeter), layoutMargins);
    // The settings' left and top margins; at the right and bottom what the printable area leaves
    // on a layout of 5 mm on every side.
    const std::vector<double> expected = {17.0, 8.0, 11.0, 15.0};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(shown[i], expected[i], 0.2) << "side " << i;

    ASSERT_TRUE(run.printer.PrintPages(qprinter));
    const QMarginsF ink = InkMargins(pdf);
    EXPECT_NEAR(ink.top(), shown[1], 0.5);
    EXPECT_NEAR(ink.right(), shown[2], 0.5);
    EXPECT_NEAR(ink.bottom(), shown[3], 0.5);
}
