#pragma once

#include "grano/EntryTable.h"

// Entry of up to four measurements per sieve (railway ballast), summed per row. The raw
// entries are the 80 measurement fields; the pan row exists only for dry sieving.
class FourColumnEntry : public EntryTable
{
public:
    static constexpr int kSumId = 1180;

    void Load(const std::string& raw, const std::string& tower, bool dry);
    void UpdateSums();
    std::string RawEntries() const { return JoinFields(1100, 1179); }
    std::string Result() const { return MassList(kSumId); }
};
