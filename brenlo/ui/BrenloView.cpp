#include "brenlo/ui/BrenloView.h"

#include "brenlo/StatExport.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatPages.h"
#include "brenlo/StatPrintPage.h"
#include "brenlo/ui/StatChartWidget.h"
#include "brenlo/ui/StatListWidget.h"
#include "common/Translate.h"
#include "common/platform/FileDialogHandler.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/QaloQtApp.h"
#include "common/ui/QtDeviceContext.h"
#include "common/ui/TextHelpersUi.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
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
    if (statistik.HasTypFlag('M'))
        m_requirements.Set(statistik.Value("ANFORDERUNGS_STRING"), statistik.Value("PORDEX_STRING"));
    m_lines = StatListing::Build(statistik, m_settings, m_table);
    m_zeichner.SetPositions(m_table);

    m_tabs = new QTabWidget(this);
    m_list = new StatListWidget(m_lines, m_zeichner, m_tabs);
    m_tabs->addTab(m_list, QString::fromStdString(TranslatedText(7310, "      Tabelle      ")));
    if (!statistik.HasTypFlag('T')) {
        m_chart = new StatChartWidget(statistik, m_requirements, m_tabs);
        m_tabs->addTab(m_chart, QString::fromStdString("      " + TranslatedText(7311, "Grafik      ")));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_tabs);
    setWindowTitle(QString::fromStdString(m_doc->GetTitle()));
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
    LastExportPath() = path;
    std::string message;
    if (!StatExport::Write(path, BuildExportText(), message))
        ShowMessage(message, "", MsgOk | MsgIconWarning);
}

bool CBrenloView::PrintPages(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    QtDeviceContext dc(printer, MapMode::HiMetric);
    if (!dc.IsActive())
        return false;
    const Rect page{0, 0, dc.GetDeviceCaps(DeviceCap::HorzSize) * 100, -dc.GetDeviceCaps(DeviceCap::VertSize) * 100};
    StatTabelle table;
    table.Build(m_doc->Statistik(), page.right, StatMasse(), m_settings.EmptyColumns);
    const StatMasse measures;
    const int printable = (page.top - measures.top) - (page.bottom + measures.bottom);
    const std::vector<StatPageInfo> pages =
        StatPages::Paginate(m_doc->Statistik(), table, printable, m_doc->m_printChart);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            dc.NewPage();
        StatPrintPage::Draw(dc, page, pages[p], static_cast<int>(p) + 1, static_cast<int>(pages.size()), *m_doc, table,
                            m_settings, m_requirements,
                            CQaloQtApp::Instance() ? &CQaloQtApp::Instance()->Settings : nullptr);
    }
    return dc.End();
}

void CBrenloView::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintPages(printer);
}

void CBrenloView::Preview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { PrintPages(*target); });
    dialog.exec();
}
