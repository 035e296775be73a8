/*
 * Shows one statistic as a listing with an optional chart, and copies, exports and prints it. The
 * constructor builds the listing lines and gives the print frame two callbacks: one lays the pages
 * out for a given printer, the other draws a single page. Layout has to come first, because
 * drawing uses the page rectangle, columns and page list that LayOutPrint leaves in the members.
 * Copy and export share BuildExportText, so both give the same text.
 */
#include "brenlo/ui/BrenloView.h"

#include "brenlo/StatExport.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatMasse.h"
#include "brenlo/StatPages.h"
#include "brenlo/StatPrintPage.h"
#include "brenlo/ui/StatChartWidget.h"
#include "brenlo/ui/StatListWidget.h"
#include "common/Translate.h"
#include "common/platform/FileDialogHandler.h"
#include "common/ui/PageChange.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/PrintTextIds.h"
#include "common/ui/QaloQtApp.h"
#include "common/ui/QtDeviceContext.h"
#include "common/ui/TextHelpersUi.h"

#include <QPrinter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The last export path, for every statistic of the program's run.
std::string& LastExportPath()
{
    static std::string path;
    return path;
}

} // namespace

CBrenloView::CBrenloView(std::shared_ptr<CBrenloDoc> doc, const StatisticsPrintSettings& settings, QWidget* parent)
    : QWidget(parent), m_doc(std::move(doc)), m_settings(settings)
{
    CStatistik& statistik = m_doc->Statistik();
    // Done before the chart widget below is made with these requirements; without flag M the set
    // stays as constructed.
    if (statistik.HasTypFlag('M'))
        m_requirements.Set(statistik.Value("ANFORDERUNGS_STRING"), statistik.Value("PORDEX_STRING"));
    m_lines = StatListing::Build(statistik, m_settings, m_table);
    m_zeichner.SetPositions(m_table);

    m_tabs = new QTabWidget(this);
    // The page changes as a command starts, not while a refusal waits in the window.
    CPageChange::Install(m_tabs);
    m_list = new StatListWidget(m_lines, m_zeichner, m_tabs);
    m_tabs->addTab(m_list, QString::fromStdString(TranslatedText(7310, "      Tabelle      ")));
    // Flag T marks day and period statistics, which get no chart tab; m_chart then stays null.
    if (!statistik.HasTypFlag('T')) {
        m_chart = new StatChartWidget(statistik, m_requirements, m_tabs);
        m_tabs->addTab(m_chart, QString::fromStdString("      " + TranslatedText(7311, "Grafik      ")));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_tabs);
    setWindowTitle(QString::fromStdString(m_doc->GetTitle()));

    m_printFrame.SetLayout([this](const DeviceCapsTable& caps) { return LayOutPrint(caps); });
    m_printFrame.SetDrawPage([this](QtDeviceContext& dc, int page) {
        // Pages count from 1, the list from 0. Before a layout the list is empty, so no page is
        // drawn.
        if (page < 1 || page > static_cast<int>(m_printPages.size()))
            return;
        StatPrintPage::Draw(dc, m_printPage, m_printPages[static_cast<std::size_t>(page - 1)], page,
                            static_cast<int>(m_printPages.size()), *m_doc, m_printTable, m_settings, m_requirements,
                            CQaloQtApp::Instance() ? &CQaloQtApp::Instance()->Settings : nullptr);
    });
    m_printFrame.SetFailureText(kTextStatisticCannotPrint, "Die Statistik kann nicht gedruckt werden:");
}

CBrenloView::~CBrenloView() = default;

std::string CBrenloView::BuildExportText() const
{
    return StatExport::BuildExportText(m_doc->GetTitle(), m_lines, m_zeichner);
}

void CBrenloView::CopyToClipboard()
{
    CopyTextToClipboard(this, BuildExportText());
}

void CBrenloView::Export()
{
    FileDialogRequest request;
    request.filter = "Export (*.csv *.txt) |*.csv;*.txt||";
    request.initialPath = LastExportPath();
    request.confirmOverwrite = true;
    std::string path;
    if (!AskSaveFile(request, path))
        return;
    // Kept before writing, so the next dialog starts from this path even if the write fails; a
    // cancelled dialog leaves the old one.
    LastExportPath() = path;
    std::string message;
    if (!StatExport::Write(path, BuildExportText(), message))
        ShowMessage(message, "", MsgOk | MsgIconWarning);
}

QPrinter& CBrenloView::Printer()
{
    // Built at the first call and shared by all views, so its settings carry over from one window
    // to the next.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

int CBrenloView::LayOutPrint(const DeviceCapsTable& caps)
{
    // The sheet as the printer reports it, in 1/100 mm with y up.
    m_printPage = Rect{0, 0, caps.horzSize * 100, -caps.vertSize * 100};
    // Starts from a fresh table, so nothing of the previous job's columns is left.
    m_printTable = StatTabelle();
    m_printTable.Build(m_doc->Statistik(), m_printPage.right, StatMasse(), m_settings.EmptyColumns);
    const StatMasse measures;
    // Top is 0 and bottom is negative, so a sheet 297 mm high gives 29700 less measures.top and
    // measures.bottom.
    const int printable = (m_printPage.top - measures.top) - (m_printPage.bottom + measures.bottom);
    m_printPages = StatPages::Paginate(m_doc->Statistik(), m_printTable, printable, m_doc->m_printChart);
    return static_cast<int>(m_printPages.size());
}

bool CBrenloView::PrintPages(QPrinter& printer, int from, int to)
{
    return m_printFrame.PrintPages(printer, from, to);
}

bool CBrenloView::Print(QPrinter& printer)
{
    return m_printFrame.Print(printer, this);
}

void CBrenloView::Preview(QPrinter& printer)
{
    m_printFrame.Preview(printer, this);
}

bool CBrenloView::PrintToPdf(const QString& file)
{
    return m_printFrame.PrintToPdf(file);
}
