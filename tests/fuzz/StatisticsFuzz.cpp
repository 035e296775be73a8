// Statistics files come from the main program, but are kept for years, copied between
// workstations and archived: whatever a file holds is listed, exported and paginated without
// a fault, and a file that opens has its type.
#include "brenlo/BrenloDoc.h"
#include "brenlo/StatExport.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatPages.h"
#include "brenlo/StatTabelle.h"
#include "brenlo/StatZeichner.h"
#include "common/StatisticsPrintSettings.h"
#include "tests/fuzz/FuzzTarget.h"

#include <string>

QALO_FUZZ_TARGET(statistics)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    if (!doc.Load(bytes, "M1.sta", message, warning)) {
        if (message.empty())
            __builtin_trap();
        return 0;
    }
    if (!doc.Statistik().HasKey("TYP"))
        __builtin_trap();
    StatisticsPrintSettings settings;
    settings.ComplianceShare = settings.EmptyColumns = true;
    settings.Print.fill(true);
    StatTabelle table;
    const std::vector<std::string> lines = StatListing::Build(doc.Statistik(), settings, table);
    StatZeichner zeichner;
    zeichner.SetPositions(table);
    StatExport::BuildExportText("M1", lines, zeichner);
    StatTabelle printTable;
    printTable.Build(doc.Statistik(), 21000, StatMasse(), settings.EmptyColumns);
    if (StatPages::Paginate(doc.Statistik(), printTable, 29700 - 800, doc.m_printChart).empty())
        __builtin_trap();
    return 0;
}
