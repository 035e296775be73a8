#pragma once

#include "brenlo/BrenloDoc.h"
#include "brenlo/StatPages.h"
#include "brenlo/StatTabelle.h"
#include "brenlo/StatZeichner.h"
#include "common/StatisticsPrintSettings.h"
#include "common/kurve/RequirementSet.h"
#include "common/platform/DrawTypes.h"
#include "common/ui/PagePrinter.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QString;
class QTabWidget;
class QtDeviceContext;
class StatChartWidget;
class StatListWidget;

// One opened statistic: the listing tab and, for material statistics, the chart tab; copy,
// export and printing of what it shows.
class CBrenloView : public QWidget
{
    Q_OBJECT
public:
    CBrenloView(std::shared_ptr<CBrenloDoc> doc, const StatisticsPrintSettings& settings, QWidget* parent = nullptr);
    ~CBrenloView() override;

    const CBrenloDoc& Document() const { return *m_doc; }
    // Further windows of the statistic share it.
    const std::shared_ptr<CBrenloDoc>& DocumentPtr() const { return m_doc; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    QTabWidget* Tabs() const { return m_tabs; }

    std::string BuildExportText() const;
    void CopyToClipboard();
    // Asks for the file; the last path is kept for the program's run.
    void Export();
    // The printer of the program's print commands, set up by its printer set-up.
    static QPrinter& Printer();
    // The print dialog with the page range, then the chosen pages.
    bool Print(QPrinter& printer);
    void Print() { Print(Printer()); }
    void Preview(QPrinter& printer);
    void Preview() { Preview(Printer()); }
    // Pages from..to (1-based; 0 leaves that end open) on the printer (also a PDF writer);
    // false (and told) when the job failed.
    bool PrintPages(QPrinter& printer, int from = 0, int to = 0);
    bool PrintToPdf(const QString& file);

    // The statistic laid out for a printer of these capabilities: the page rectangle of its
    // sheet, the column layout for that width and the page list. Returns the page count.
    int LayOutPrint(const DeviceCapsTable& caps);
    const std::vector<StatPageInfo>& PrintLayout() const { return m_printPages; }

private:
    std::shared_ptr<CBrenloDoc> m_doc;
    StatisticsPrintSettings m_settings;
    RequirementSet m_requirements;
    StatTabelle m_table;
    std::vector<std::string> m_lines;
    StatZeichner m_zeichner;
    QTabWidget* m_tabs = nullptr;
    StatListWidget* m_list = nullptr;
    StatChartWidget* m_chart = nullptr;
    // The layout of the last print job; the screen listing keeps its own.
    Rect m_printPage;
    StatTabelle m_printTable;
    std::vector<StatPageInfo> m_printPages;
    PagePrinter m_printFrame;
};
