#pragma once

#include <QObject>
#include <QString>

class CVersuch;
class QPrinter;
class QWidget;

// Prints and previews the report pages of the sieve analysis's record: one page per report
// page, built again for every job, on the printer's printable area within the margins of the
// settings. A job that cannot begin is reported.
class CGranoPrinter : public QObject
{
    Q_OBJECT
public:
    explicit CGranoPrinter(CVersuch& record, QObject* parent = nullptr);

    // The printer dialog with the page range, then the job.
    void Print(QPrinter& printer, QWidget* parent);
    void Preview(QPrinter& printer, QWidget* parent);
    // The pages as one PDF file on A4 portrait sheets.
    bool PrintToPdf(const QString& file);
    int PageCount() const;

private:
    bool PrintPages(QPrinter& printer, int from = 0, int to = 0);

    CVersuch& m_record;
};
