#include "trelmo/records/StoreDamage.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "trelmo/records/StoreTextIds.h"

namespace {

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
    if (record.lines != StoreDamage::kWholeRecordLines)
        what.push_back(Filled(kTextStoreRecordLines, "%1 Zeilen statt 33", std::to_string(record.lines)));
    if (record.unread > 0)
        what.push_back(Filled(kTextStoreUnreadLines, "nicht lesbare Zeilen: %1", std::to_string(record.unread)));
    if (record.readInOrder)
        what.push_back(TranslatedText(kTextStoreLinesInOrder,
                                      "Zeilennummern nicht verwendbar, die Zeilen wurden der Reihe nach gelesen"));
    for (std::size_t i = 0; i < what.size(); ++i)
        line += (i == 0 ? ": " : ", ") + what[i];
    return line;
}

} // namespace

std::string StoreDamage::Text(std::size_t limit) const
{
    std::string text;
    for (std::size_t i = 0; i < records.size() && i < limit; ++i)
        text += "    " + RecordLine(records[i]) + "\n";
    if (records.size() > limit)
        text += "    "
            + Filled(kTextStoreMoreRecords, "und %1 weitere Datensätze", std::to_string(records.size() - limit)) + "\n";
    if (strayLines > 0)
        text += "    "
            + Filled(kTextStoreStrayLines, "Zeilen, die zu keinem Datensatz gehören: %1", std::to_string(strayLines))
            + "\n";
    return text;
}
