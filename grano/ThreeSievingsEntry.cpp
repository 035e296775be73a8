/*
 * Holds three sievings of one sample side by side, twenty field numbers apart, and derives a sum
 * and a mean for each row and for the sample masses. Load fills the entered fields from the stored
 * list, and Recompute then rebuilds the derived ones. RawEntries writes the list in the order Load
 * expects.
 */
#include "grano/ThreeSievingsEntry.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

void ThreeSievingsEntry::Load(const std::string& raw, const std::string& tower, bool dry)
{
    SetRows(tower, true);
    m_useMeans = CStringTool::GetField(raw, ';', 70) == "1";
    // Derived fields are left out here because Recompute refills them.
    LoadFields(raw, 0, 1100, 1159);
    LoadFields(raw, 60, 1200, 1202);
    if (!dry)
        LoadFields(raw, 65, 1205, 1207);
    Recompute();
}

void ThreeSievingsEntry::SumAndMean(int firstId, int step, int sumId, int meanId)
{
    // The tiny start value vanishes in the one-decimal output.
    double s = 0.0001;
    int n = 0;
    for (int k = 0; k < 3; ++k) {
        const int id = firstId + k * step;
        s += Number(id);
        if (!IsEmpty(id))
            ++n;
    }
    if (s > 0.01) {
        SetValue(sumId, FormatDouble(s, 1));
        // Empty entries don't lower the mean: 100 and 102 with a blank third give 202.0 and 101.0.
        SetValue(meanId, FormatDouble(s / (n > 0 ? n : 1), 1));
    } else {
        SetValue(sumId, "");
        SetValue(meanId, "");
    }
}

void ThreeSievingsEntry::Recompute()
{
    for (int r = 0; r < kMaxRows; ++r)
        SumAndMean(1100 + r, 20, kSumId + r, kMeanId + r);
    SumAndMean(1200, 1, 1203, 1204);
    SumAndMean(1205, 1, 1208, 1209);
}

void ThreeSievingsEntry::ClearAll()
{
    for (int field = 1100; field <= 1159; ++field)
        SetValue(field, "");
    for (int field = 1200; field <= 1202; ++field)
        SetValue(field, "");
    Recompute();
}

std::string ThreeSievingsEntry::RawEntries() const
{
    return JoinFields(1100, 1159) + JoinFields(1200, 1209) + (m_useMeans ? "1" : "0") + ";";
}

std::string ThreeSievingsEntry::Method() const
{
    int columns = 0;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < kMaxRows; ++r) {
            if (!IsEmpty(1100 + c * 20 + r)) {
                ++columns;
                // One filled row is enough to count a sieving.
                break;
            }
        }
    }
    return columns < 2 ? "0" : (columns == 2 ? "3" : "4");
}
