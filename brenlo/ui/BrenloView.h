#pragma once

#include "brenlo/BrenloDoc.h"
#include "brenlo/StatTabelle.h"
#include "brenlo/StatZeichner.h"
#include "common/StatisticsPrintSettings.h"
#include "common/kurve/RequirementSet.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QTabWidget;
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
    // The pages of the statistic on the printer (also a PDF writer); false when painting
    // could not begin.
    bool PrintPages(QPrinter& printer);
    void Print();
    void Preview();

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
};
