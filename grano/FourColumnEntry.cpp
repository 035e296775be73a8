/*
 * Sums four measurement columns per sieve row, each column 20 ids after the last, and refreshes
 * the sums after loading.
 */
#include "grano/FourColumnEntry.h"

#include "common/NumberText.h"

void FourColumnEntry::Load(const std::string& raw, const std::string& tower, bool dry)
{
    SetRows(tower, dry);
    LoadFields(raw, 0, 1100, 1179);
    UpdateSums();
}

void FourColumnEntry::UpdateSums()
{
    for (int r = 0; r < kMaxRows; ++r) {
        const double s = Number(1100 + r) + Number(1120 + r) + Number(1140 + r) + Number(1160 + r) + 0.0001;
        // A row without a noticeable sum stays empty instead of showing a zero.
        SetValue(kSumId + r, s > 0.01 ? FormatDouble(s, 1) : std::string());
    }
}
