#include "trelmo/records/StoreDamageReport.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/DamagedStoreCopy.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/StoreReader.h"
#include "trelmo/records/StoreSaveFailure.h"
#include "trelmo/records/StoreTextIds.h"
#include "trelmo/records/Versuch.h"

#include <fstream>
#include <iterator>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNamedAtMost = 20;

// The test numbers (the ID where a record has none) of the records that the unreadable store
// holds as far as it can be read, and that the records loaded instead lack.
std::string NotInLoaded(const fs::path& store, const std::vector<CVersuch>& records, std::size_t from)
{
    std::ifstream in(store, std::ios::binary);
    if (!in)
        return std::string();
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<CVersuch> readable;
    CStoreReader::ParseOnly(bytes, readable);
    std::unordered_set<std::string_view> ids;
    for (std::size_t i = from; i < records.size(); ++i)
        ids.insert(records[i].FieldPartView(Fld::Id, IdField::Id));
    std::string names;
    std::size_t missing = 0;
    for (const CVersuch& record : readable) {
        if (ids.count(record.FieldPartView(Fld::Id, IdField::Id)))
            continue;
        if (++missing > kNamedAtMost)
            continue;
        std::string_view name = record.FieldPartView(Fld::Basic, Basic::TestNumber);
        if (name.empty())
            name = record.FieldPartView(Fld::Id, IdField::Id);
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    if (missing == 0)
        return std::string();
    std::string text =
        TranslatedText(kTextStoreNotInCopy, "Diese Datensätze der beschädigten Datei fehlen darin (Prüfnummern):")
        + "\n" + names;
    if (missing > kNamedAtMost) {
        std::string more = TranslatedText(kTextStoreMoreRecords, "und %1 weitere Datensätze");
        CStringTool::FindReplace(more, "%1", std::to_string(missing - kNamedAtMost), true);
        text += ", " + more;
    }
    return text + "\n";
}

// Keeps file; adds to text where, or why it could not. False when it could not.
bool KeepCopy(const fs::path& file, std::time_t now, std::string& text)
{
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found)
        return true; // nothing there that a save could write over
    std::string why;
    int err = 0;
    const fs::path kept = CDamagedStoreCopy::Keep(file, now, &why, &err);
    if (!kept.empty()) {
        text += TranslatedText(kTextStoreDamagedKept, "Die Datei bleibt unverändert erhalten als:") + "\n"
            + kept.string() + "\n";
        return true;
    }
    const StoreSaveFailure failure{file, err};
    text += TranslatedText(kTextStoreDamagedNotKept, "Eine Kopie der Datei kann nicht angelegt werden:") + "\n"
        + failure.Text(why) + "\n";
    return false;
}

} // namespace

bool StoreDamageReport::Tell(const std::vector<CVersuch>& records, std::size_t from, std::time_t now) const
{
    std::string text = TranslatedText(kTextStoreReadIncomplete, "Die Datenbank wurde nicht vollständig eingelesen:")
        + "\n\n" + store.string() + ":\n";
    bool kept = true;
    if (fellBack) {
        text += "    " + problem.Text() + "\n"
            + TranslatedText(kTextStoreFellBack, "Stattdessen wurden die Datensätze aus dieser Datei geladen:") + "\n"
            + temp.string() + "\n" + NotInLoaded(store, records, from);
        kept = KeepCopy(store, now, text);
    } else if (storeDamage.Any()) {
        text += storeDamage.Text(kNamedAtMost);
        kept = KeepCopy(store, now, text);
    }
    if (tempDamage.Any()) {
        text += "\n" + temp.string() + ":\n" + tempDamage.Text(kNamedAtMost);
        kept = KeepCopy(temp, now, text) && kept;
    }
    if (!kept) {
        ShowMessage(text + "\n"
                        + TranslatedText(kTextStoreDamagedEnd,
                                         "Das Programm wird beendet, damit die Datei nicht "
                                         "überschrieben wird. Keine Datei wurde verändert."),
                    "qalo", MsgOk | MsgIconError);
        return false;
    }
    ShowMessage(text + "\n"
                    + TranslatedText(kTextStoreSavedAsLoaded,
                                     "Beim nächsten Speichern werden die Datensätze so "
                                     "geschrieben, wie sie jetzt geladen sind."),
                "qalo", MsgOk | MsgIconWarning);
    return true;
}
