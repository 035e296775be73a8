/*
 * Gathers customer names from records and the customer file into one map and writes them back to
 * the file. Records must be registered before RefreshCustomerFile runs: its load then overwrites
 * their names with those of the file, and its save adds the customers that only records name.
 * MakeCustomerId uses such a map to keep new IDs distinct.
 */
#include "trelmo/records/CustomerMap.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/CustomerFile.h"
#include "trelmo/records/ReencodedFile.h"
#include "trelmo/records/TimestampId.h"
#include "trelmo/records/Versuch.h"

#include <vector>

namespace fs = std::filesystem;

namespace {

} // namespace

CustomerMapType& CustomerMap()
{
    static CustomerMapType map;
    return map;
}

// A later record with the same ID replaces the name. A record without an ID is entered under the
// empty ID, which is left out when the file is written.
void RegisterRecordCustomer(CustomerMapType& map, const CVersuch& record)
{
    // Read in place, the name right after the ID: every record of the store passes here when
    // the list fills.
    static_assert(Basic::CustomerName == Basic::CustomerId + 1, "the name follows the ID");
    const std::string_view basic = record.GetField(Fld::Basic);
    const std::string_view id = record.FieldPartView(Fld::Basic, Basic::CustomerId);
    std::string_view name;
    if (id.data() != nullptr) { // the ID part is there (perhaps empty)
        // The subtraction requires that both views point into the same field text. For
        // "...|K7|Meier|x" end is the index of the "|" after K7, and the name is cut from there to
        // the next "|", or to the end of the field if none follows.
        const std::size_t end = static_cast<std::size_t>(id.data() - basic.data()) + id.size();
        if (end < basic.size()) { // a "|" follows the ID
            name = basic.substr(end + 1);
            name = name.substr(0, name.find('|'));
        }
    }
    map[std::string(id)] = name;
}

bool LoadCustomerMap(CustomerMapType& map, const fs::path& dataFolder, std::string* error, bool* reencoded)
{
    std::vector<CCustomerFile::Entry> entries;
    const CCustomerFile::State state = CCustomerFile::Read(dataFolder, entries, error, nullptr, reencoded);
    // Entries are taken over even when the file was read only in part, so the map gains names
    // although false is returned. For an ID that occurs twice the last line wins.
    for (const CCustomerFile::Entry& entry : entries)
        map[entry.id] = entry.name;
    return state == CCustomerFile::State::Whole || state == CCustomerFile::State::Missing;
}

bool SaveCustomerMap(const CustomerMapType& map, const fs::path& dataFolder, std::string* error)
{
    std::vector<CCustomerFile::Entry> entries;
    entries.reserve(map.size());
    for (const auto& [id, name] : map)
        entries.push_back(CCustomerFile::Entry{id, name});
    return CCustomerFile::Write(dataFolder, entries, error);
}

bool RefreshCustomerFile(CustomerMapType& map, const fs::path& dataFolder)
{
    std::string why;
    bool reencoded = false;
    if (!LoadCustomerMap(map, dataFolder, &why, &reencoded)) {
        // Rewriting it would drop the customers that could not be read.
        ShowMessage(TranslatedText(kTextCustomerFileKept,
                                   "Die Kundendatei kann nicht vollständig gelesen werden und bleibt unverändert:")
                        + "\n" + why,
                    "qalo", MsgOk | MsgIconWarning);
        return false;
    }
    // Has to come before the save, which replaces the UTF-8 file with a cp1252 one; afterwards
    // there would be nothing left to copy.
    if (reencoded && !CReencodedFile::Tell(CCustomerFile::PathIn(dataFolder), CReencodedFile::IfNotKept::LeaveFile))
        return false;
    if (!SaveCustomerMap(map, dataFolder, &why)) {
        ShowMessage(TranslatedText(kTextCustomerFileNotWritten, "Die Kundendatei kann nicht geschrieben werden:") + "\n"
                        + why,
                    "qalo", MsgOk | MsgIconWarning);
        return false;
    }
    return true;
}

std::string MakeCustomerId(const std::string& operatorNumber, const std::string& plantNumber,
                           const CustomerMapType& map, const std::function<bool(const std::string&)>& alsoTaken)
{
    return MakeUniqueTimestampId("", "-" + operatorNumber + "-" + plantNumber, [&](const std::string& id) {
        // An empty function is tested for first, because calling it would throw.
        return map.count(id) > 0 || (alsoTaken && alsoTaken(id));
    });
}
