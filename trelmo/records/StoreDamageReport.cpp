/*
 * Tells the user what a start could not read whole and has each file concerned copied before a
 * save can replace it. Tell builds one text step by step: the reason for a fallback or the damaged
 * records, then what KeepCopy adds about each copy. After a fallback, NotInLoaded reads the
 * unreadable store once more, as far as it goes, and compares it with the records loaded instead.
 * Whether the copies succeeded decides both the closing words and the result, on which the start
 * goes on or ends.
 */
#include "trelmo/records/StoreDamageReport.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/FileOps.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/DamagedStoreCopy.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/StoreReader.h"
#include "trelmo/records/StoreSaveFailure.h"
#include "trelmo/records/StoreTextIds.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

// Limits the names in each list as well as the record lines taken from StoreDamage::Text.
constexpr std::size_t kNamedAtMost = 20;

// A record's test number, or its ID where it has none.
std::string_view NameOf(const CVersuch& record)
{
    const std::string_view name = record.KnownTestNumber();
    return name.empty() ? record.FieldPartView(Fld::Id, IdField::Id) : name;
}

// heading and the names, at most kNamedAtMost of count; "" when count is 0.
std::string NamedList(int heading, const char* german, const std::string& names, std::size_t count)
{
    if (count == 0)
        return std::string();
    std::string text = TranslatedText(heading, german) + "\n" + names;
    // The names come in already limited while count goes on: with 23 records, 20 names stand here
    // and "%1" becomes 3.
    if (count > kNamedAtMost) {
        std::string more = TranslatedText(kTextStoreMoreRecords, "und %1 weitere Datensätze");
        CStringTool::FindReplace(more, "%1", std::to_string(count - kNamedAtMost), true);
        text += ", " + more;
    }
    return text + "\n";
}

// The records of the unreadable store, as far as it can be read, that the records loaded
// instead lack or hold otherwise: their test numbers (the ID where a record has none). A record
// the file's cut went through counts with the lines it kept whole.
std::string NotInLoaded(const fs::path& store, const std::vector<CVersuch>& records, std::size_t from)
{
    // A store that cannot be opened again only costs the message its two lists; the copy is still
    // tried afterwards.
    std::ifstream in(store, std::ios::binary);
    if (!in)
        return std::string();
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A cut file ends its last record with what stands before the cut line: the reader then
    // takes that record like any last one.
    std::size_t cutFields = 0;
    const bool cut = bytes.find("\nDATA_STOP") == std::string::npos;
    if (cut) {
        // Drops the line the cut went through, since its text may be incomplete. Without any line
        // end nothing is left.
        bytes.erase(bytes.find_last_of('\n') == std::string::npos ? 0 : bytes.find_last_of('\n') + 1);
        const std::size_t last = bytes.rfind("\n00~");
        if (last != std::string::npos)
            cutFields = static_cast<std::size_t>(std::count(bytes.begin() + last + 1, bytes.end(), '\n'));
        // The reader drops a last record that no "DATA_STOP" follows; with this line it keeps it,
        // however short it is.
        bytes += "DATA_STOP\r\n";
    }
    std::vector<CVersuch> readable;
    CStoreReader::ParseOnly(bytes, readable);
    std::unordered_map<std::string_view, const CVersuch*> loaded;
    // The keys are views and the values pointers into records, which must not change while the map
    // is in use. Where an ID occurs twice, the first record stays.
    for (std::size_t i = from; i < records.size(); ++i)
        loaded.emplace(records[i].FieldPartView(Fld::Id, IdField::Id), &records[i]);
    std::string missingNames;
    std::string otherNames;
    std::size_t missing = 0;
    std::size_t other = 0;
    for (std::size_t r = 0; r < readable.size(); ++r) {
        const CVersuch& record = readable[r];
        const auto found = loaded.find(record.FieldPartView(Fld::Id, IdField::Id));
        std::string* names = &missingNames;
        std::size_t* count = &missing;
        if (found != loaded.end()) {
            // Only the last record can be the one cut. Its lost fields were read as empty and
            // would make it differ from an intact loaded one, so the comparison stops at the lines
            // it kept.
            const bool cutRecord = cut && r + 1 == readable.size() && cutFields > 0;
            const int fields = cutRecord ? static_cast<int>(std::min<std::size_t>(cutFields, CVersuch::FieldCount))
                                         : CVersuch::FieldCount;
            bool same = true;
            for (int i = 0; i < fields && same; ++i)
                same = record.GetField(i) == found->second->GetField(i);
            if (same)
                continue;
            names = &otherNames;
            count = &other;
        }
        // The count goes on past the limit so that NamedList can say how many names are left out.
        if (++*count > kNamedAtMost)
            continue;
        *names += (names->empty() ? "" : ", ") + std::string(NameOf(record));
    }
    return NamedList(kTextStoreNotInCopy,
                     "Diese Datensätze der beschädigten Datei fehlen darin (Prüfnummern):", missingNames, missing)
        + NamedList(kTextStoreOtherInCopy,
                    "Diese Datensätze stehen in der beschädigten Datei anders, geladen ist die Fassung dieser "
                    "Datei (Prüfnummern):",
                    otherNames, other);
}

// Keeps file; adds to text where, or why it could not. False when it could not.
bool KeepCopy(const fs::path& file, std::time_t now, FileOps& ops, std::string& text)
{
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target is gone still counts as
    // present. On an error other than a missing file the copy is tried too.
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found)
        return true; // nothing there that a save could write over
    std::string why;
    int err = 0;
    const fs::path kept = CDamagedStoreCopy::Keep(file, now, &why, &err, ops);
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

// Call it only when Any() is true: it does not check this itself and would show the warning even
// with nothing to report.
bool StoreDamageReport::Tell(const std::vector<CVersuch>& records, std::size_t from, std::time_t now) const
{
    std::string text = TranslatedText(kTextStoreReadIncomplete, "Die Datenbank wurde nicht vollständig eingelesen:")
        + "\n\n" + store.string() + ":\n";
    FileOps& fileOps = ops ? *ops : FileOps::System();
    bool kept = true;
    // After a fallback the reason stands in problem, so storeDamage is not looked at; tempDamage
    // is reported separately below and may come on top.
    if (fellBack) {
        text += "    " + problem.Text() + "\n"
            + TranslatedText(kTextStoreFellBack, "Stattdessen wurden die Datensätze aus dieser Datei geladen:") + "\n"
            + temp.string() + "\n" + NotInLoaded(store, records, from);
        kept = KeepCopy(store, now, fileOps, text);
    } else if (storeDamage.Any()) {
        text += storeDamage.Text(kNamedAtMost);
        kept = KeepCopy(store, now, fileOps, text);
    }
    if (tempDamage.Any()) {
        text += "\n" + temp.string() + ":\n" + tempDamage.Text(kNamedAtMost);
        // KeepCopy stands left of "&&" so that temp is copied, and the outcome told, even when the
        // copy of the store has failed.
        kept = KeepCopy(temp, now, fileOps, text) && kept;
    }
    // One missing copy is enough to end the start, because the next save could overwrite the only
    // file still holding the lost lines.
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
