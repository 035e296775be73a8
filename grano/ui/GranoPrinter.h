#pragma once

#include "common/ui/PagePrinter.h"

#include <QString>

#include <memory>
#include <vector>

class CDruckSeite;
class CVersuch;
struct DeviceCapsTable;
class QPrinter;
class QWidget;

// Prints and previews the report pages of the sieve analysis's record on portrait sheets: one
// page per report page, built again for every job, on the printer's printable area within the
// margins of the settings. A job that cannot be done is reported.
class CGranoPrinter
{
public:
    explicit CGranoPrinter(CVersuch& record);
    ~CGranoPrinter();

    // The printer dialog with the page range, then the job.
    void Print(QPrinter& printer, QWidget* parent) { m_frame.Print(printer, parent); }
    void Preview(QPrinter& printer, QWidget* parent) { m_frame.Preview(printer, parent); }
    // The pages as one PDF file on A4 portrait sheets.
    bool PrintToPdf(const QString& file) { return m_frame.PrintToPdf(file); }

private:
    int BuildPages(const DeviceCapsTable& caps);

    CVersuch& m_record;
    std::vector<std::unique_ptr<CDruckSeite>> m_pages;
    PagePrinter m_frame;
};
