/*
 * Writes the logs of archiving and dearchiving as text tables: a translated heading, a ruled line
 * and one line per log entry, in log order. The columns line up by counted blanks, so translated
 * headings must keep their bars in place.
 */
#include "trelmo/shell/ArchiveProtocol.h"

#include "common/Translate.h"
#include "trelmo/records/ArchiveTextIds.h"

#include <cstdio>

namespace {

// "202403" becomes " 03/2024", eight characters; the four blanks added by the callers put the bar
// under the plus of the ruled line.
std::string MonthYear(const std::string& month)
{
    return " " + month.substr(4, 2) + "/" + month.substr(0, 4);
}

} // namespace

std::string ArchiveProtocol::ArchiveText(const std::vector<ArchiveLogEntry>& log, bool& footnote)
{
    footnote = false;
    std::string text = TranslatedText(5195, " Monat/Jahr | archiviert?");
    text += "\r\n------------+-----------------------------------\r\n";
    for (const ArchiveLogEntry& entry : log) {
        std::string result;
        if (entry.result == 1) {
            result = TranslatedText(6000, "ja");
        } else if (entry.result == -1) {
            result = TranslatedText(5197, "NEIN, siehe 1) unten");
            footnote = true;
        } else {
            // Any result but 1 and -1 is shown as an I/O error, 0 included.
            result = TranslatedText(5198, "NEIN, I/O-Fehler");
        }
        text += MonthYear(entry.month) + "    | " + result + "\r\n";
    }
    return text;
}

std::string ArchiveProtocol::DearchiveText(const std::vector<DearchiveLogEntry>& log)
{
    std::string text = TranslatedText(5201, "            | Anzahl der      | Anzahl der nicht") + "\r\n";
    text += TranslatedText(5202, " Monat/Jahr | dearchivierten  | dearchivierten") + "\r\n";
    text += TranslatedText(5203, "            | Prüfnummern     | Prüfnummern") + "\r\n";
    text += "------------+-----------------+-----------------\r\n";
    for (const DearchiveLogEntry& entry : log) {
        char counts[64];
        // The blank after the bar, five places and eleven blanks fill the 17 dashes above; a count
        // over 99999 shifts the second bar.
        std::snprintf(counts, sizeof counts, "%-5d           | %d", entry.read, entry.skipped);
        text += MonthYear(entry.month) + "    | " + counts;
        if (entry.kept)
            text += "  " + TranslatedText(kTextArchiveFileKept, "(Archivdatei bleibt erhalten)");
        text += "\r\n";
    }
    return text;
}
