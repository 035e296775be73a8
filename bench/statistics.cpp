// Opening and listing a statistics file of 20,000 tests: reading the file, the listing with
// its counts and quantiles, and the exported text. Prints the times in milliseconds.
#include "brenlo/BrenloDoc.h"
#include "brenlo/StatExport.h"
#include "brenlo/StatListing.h"
#include "brenlo/StatZeichner.h"
#include "common/StatisticsPrintSettings.h"

#include <chrono>
#include <cstdio>
#include <string>

// A statistics file is composed in memory and passed through the three steps in order: Load fills
// the document, Build turns its statistics into lines and fills the table, and the export text is
// made from those lines and the positions taken from that table. Each clock reading ends one step
// and starts the next, so no step can be moved without shifting its cost to another.
int main(int argc, char** argv)
{
    const int tests = argc > 1 ? std::atoi(argv[1]) : 20000;
    // CBrenloDoc::Load rejects bytes without a DATA_START line or a TYP key, and warns about a
    // FORMATVERSION other than 001 or 002.
    std::string bytes =
        "qalo - Statistikdaten\r\nDATA_START\r\nFORMATVERSION=002\r\nTYP=MeKsonder\r\nBETREIBER_NR=12\r\n"
        "WERK_NR=3\r\nSIEBTURM=0.063;0.25;1;2;4;8;11.2;16;22.4;31.5\r\nIS_NOETIG_VA_KORNF=1\r\n";
    for (int i = 0; i < tests; ++i) {
        std::string sieves;
        // Ten values, one for each SIEBTURM entry. Test 17 gives (119 + 39) % 100 = 58 for j = 3,
        // written as 58.7_* because 17 is a multiple of 17.
        for (int j = 0; j < 10; ++j)
            sieves += std::to_string((i * 7 + j * 13) % 100) + "." + std::to_string(i % 10)
                + (j == 3 && i % 17 == 0 ? "_*" : "") + ";";
        bytes += "VERSUCH={12-3-" + std::to_string(i) + ";01.03.2025;Trocken;DIN EN 12620;Kies 2/16;1; }{" + sieves
            + "}{" + std::to_string(i % 40) + ";;;;;0.8;;;;;;;;}{;}{}{1 2@3 4}\r\n";
    }
    bytes += "S_MITTELWERT={1;2;3}{}\r\nDATA_STOP\r\n";

    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    const auto t0 = Clock::now();
    CBrenloDoc doc;
    std::string message;
    std::string warning;
    // Load takes the bytes directly, so no disk access is timed; the name serves only for
    // messages.
    if (!doc.Load(bytes, "bench.sta", message, warning)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    const auto t1 = Clock::now();
    StatTabelle table;
    const std::vector<std::string> lines = StatListing::Build(doc.Statistik(), StatisticsPrintSettings(), table);
    const auto t2 = Clock::now();
    StatZeichner zeichner;
    zeichner.SetPositions(table);
    const std::string text = StatExport::BuildExportText("bench", lines, zeichner);
    const auto t3 = Clock::now();
    std::printf("%d tests, %zu bytes: read %.1f ms, listing %.1f ms (open and list %.1f ms), export text %.1f ms "
                "(%zu bytes)\n",
                tests, bytes.size(), ms(t0, t1), ms(t1, t2), ms(t0, t2), ms(t2, t3), text.size());
    return 0;
}
