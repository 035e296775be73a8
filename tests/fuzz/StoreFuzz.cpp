// The record store is the laboratory's whole history; a damaged or foreign file must be
// refused or read, never crash the reader, and whatever is read must be written back whole,
// each record with its ID as written unless the store is WrittenAsUtf8.
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/WrittenAsUtf8.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <string>
#include <string_view>
#include <vector>

QALO_FUZZ_TARGET(store)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool valid = CRecordStore::ValidateBytes(bytes);
    std::vector<CVersuch> records;
    if (CRecordStore::ParseBytes(bytes, records) != CRecordStore::ParseResult::Ok || !valid)
        return 0;
    // What was read is written as a store that passes the validation and holds as many
    // records, each with its ID.
    const std::string again = CRecordStore::Format(CRecordStore::Refs(records));
    if (!CRecordStore::ValidateBytes(again))
        __builtin_trap();
    std::vector<CVersuch> back;
    if (CRecordStore::ParseBytes(again, back) != CRecordStore::ParseResult::Ok || back.size() != records.size())
        __builtin_trap();
    const bool asUtf8 = WrittenAsUtf8(again);
    for (size_t i = 0; i < back.size(); ++i) {
        const std::string id(records[i].GetField(Fld::Id));
        if (back[i].GetField(Fld::Id) != (asUtf8 ? ReadAsUtf8(id) : id))
            __builtin_trap();
    }
    return 0;
}
