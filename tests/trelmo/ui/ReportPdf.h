#pragma once

// Reports printed through Qt's printer into a PDF file, read back with the poppler tools.
#include "common/AppSettings.h"
#include "tests/support/PdfText.h"
#include "tests/support/SampleData.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/ui/ReportPrinter.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace report_pdf {

using pdf_text::PageCount;
using pdf_text::PageTexts;
using pdf_text::Shell;

// The records of the sample data folder.
inline std::vector<CVersuch> SampleRecords()
{
    std::vector<CVersuch> records;
    LoadTestDatabase(records, SampleDataFolder());
    return records;
}

// A printer with default settings over the given records, and a fresh folder for its files.
class PrintRun
{
public:
    PrintRun(const std::string& suite, std::vector<CVersuch*> records) : folder(suite), m_records(std::move(records))
    {
        printer.SetSettings(&settings);
        printer.SetRecordSource([this] { return m_records; });
    }
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // Prints every record into the folder's file name. When the environment variable keep names
    // a file, a printed PDF is copied there, to look at it.
    bool Print(const std::string& name, const char* keep)
    {
        pdf = folder.Path() / name;
        if (!printer.PrintToPdf(QString::fromStdString(pdf.string())))
            return false;
        if (const char* target = std::getenv(keep); target && *target)
            std::filesystem::copy_file(pdf, target, std::filesystem::copy_options::overwrite_existing);
        return true;
    }

    AppSettings settings;
    CReportPrinter printer;
    TestFolder folder;
    std::filesystem::path pdf;

private:
    std::vector<CVersuch*> m_records;
};

} // namespace report_pdf
