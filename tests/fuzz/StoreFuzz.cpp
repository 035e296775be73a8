// The record store is the laboratory's whole history; a damaged or foreign file must be
// refused or read, never crash the reader, and whatever is read must be written back whole.
#include "tests/fuzz/FuzzTarget.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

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
    for (size_t i = 0; i < back.size(); ++i) {
        if (back[i].GetField(Fld::Id) != records[i].GetField(Fld::Id))
            __builtin_trap();
    }
    return 0;
}
