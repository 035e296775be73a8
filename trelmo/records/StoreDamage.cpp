/*
 * Turns the damage found while reading a store into indented lines for the user's message. Text
 * writes the records concerned up to its limit, then how many were left out, then the stray lines.
 * RecordLine joins the findings of one record, and Filled fetches each wording in the chosen
 * language and puts the values in.
 */
#include "trelmo/records/StoreDamage.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "trelmo/records/StoreTextIds.h"

namespace {

// "%1" is replaced before "%2", so a first value holding "%2" would be changed again. The callers
// pass only numbers first; the test number, a free text, goes second.
std::string Filled(int id, const char* german, const std::string& first, const std::string& second = "")
{
    std::string text = TranslatedText(id, german);
    CStringTool::FindReplace(text, "%1", first, true);
    CStringTool::FindReplace(text, "%2", second, true);
    return text;
}

std::string RecordLine(const StoreDamage::Record& record)
{
    const std::string number = std::to_string(record.number);
    std::string line = record.testNumber.empty()
        ? Filled(kTextStoreRecord, "Datensatz %1", number)
        : Filled(kTextStoreRecordNumbered, "Datensatz %1 (Prüfnummer %2)", number, record.testNumber);
    std::vector<std::string> what;
    // A record can be damaged and still have 33 lines: with 05 twice and 06 missing the count is
    // left out and only the two numbers are named.
    if (record.lines != StoreDamage::kWholeRecordLines)
        what.push_back(Filled(kTextStoreRecordLines, "%1 Zeilen statt 33", std::to_string(record.lines)));
    if (!record.missing.empty())
        what.push_back(Filled(kTextStoreMissingLines, "fehlende Zeilen, leer gelassen: %1",
                              StoreDamage::LineNumbers(record.missing)));
    if (!record.repeated.empty())
        what.push_back(Filled(kTextStoreRepeatedLines, "doppelte Zeilennummern, nur die erste Zeile gelesen: %1",
                              StoreDamage::LineNumbers(record.repeated)));
    if (record.unnumbered > 0)
        what.push_back(Filled(kTextStoreUnnumberedLines, "Zeilen ohne gültige Nummer, nicht gelesen: %1",
                              std::to_string(record.unnumbered)));
    if (record.unread > 0)
        what.push_back(Filled(kTextStoreUnreadLines, "nicht lesbare Zeilen: %1", std::to_string(record.unread)));
    for (std::size_t i = 0; i < what.size(); ++i)
        line += (i == 0 ? ": " : ", ") + what[i];
    return line;
}

} // namespace

std::string StoreDamage::LineNumbers(const std::vector<int>& numbers)
{
    std::string text;
    for (const int n : numbers) {
        if (!text.empty())
            text += ", ";
        // Two digits hold for 0 to 99, and field numbers end at 32: 5 gives "05".
        text += static_cast<char>('0' + n / 10);
        text += static_cast<char>('0' + n % 10);
    }
    return text;
}

std::string StoreDamage::Text(std::size_t limit) const
{
    std::string text;
    for (std::size_t i = 0; i < records.size() && i < limit; ++i)
        text += "    " + RecordLine(records[i]) + "\n";
    // With 25 records and a limit of 20 this says 5 more.
    if (records.size() > limit)
        text += "    "
            + Filled(kTextStoreMoreRecords, "und %1 weitere Datensätze", std::to_string(records.size() - limit)) + "\n";
    if (strayLines > 0)
        text += "    "
            + Filled(kTextStoreStrayLines, "Zeilen, die zu keinem Datensatz gehören: %1", std::to_string(strayLines))
            + "\n";
    return text;
}
