// Archive and transfer files come from other workstations, older versions and users' hands;
// the reader must take any bytes, and whatever it accepts must be written and read again
// unchanged. The input is one document, read as both kinds.
#include "tests/fuzz/FuzzTarget.h"
#include "trelmo/records/ExchangeDocument.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void RoundTrip(const std::string& bytes, ExchangeDocument::Kind kind)
{
    std::vector<ExchangeDocument::Entry> entries;
    std::string error;
    if (!ExchangeDocument::Parse(bytes, kind, entries, &error)) {
        Require(entries.empty() && !error.empty());
        return;
    }
    RecordRefs refs;
    for (const ExchangeDocument::Entry& entry : entries)
        refs.push_back(&entry.record);
    const std::string again = ExchangeDocument::Format(kind, refs, "240101000000", "x.xml");
    std::vector<ExchangeDocument::Entry> back;
    Require(ExchangeDocument::Parse(again, kind, back, &error));
    Require(back.size() == entries.size());
    for (std::size_t k = 0; k < back.size(); ++k) {
        Require(back[k].id == entries[k].id);
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            // Each reading drops a ';' of the material texts, as the store's reader does.
            CVersuch expected;
            expected.SetField(i, std::string(entries[k].record.GetField(i)));
            Require(back[k].record.GetField(i) == expected.GetField(i));
        }
    }
}

} // namespace

QALO_FUZZ_TARGET(exchange)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip(bytes, ExchangeDocument::Kind::Archive);
    RoundTrip(bytes, ExchangeDocument::Kind::Transfer);
    CVersuch record;
    ExchangeDocument::ParseRecordText(bytes, record);
    return 0;
}
