/*
 * Combines a coarse part sieved whole and a fine part sieved from a reduced portion into one tower
 * column. The split row decides which entry column counts for a row, and Recompute derives the
 * factor, the sums and the tower masses from it. Load and RawEntries share one field order, with
 * the split sieve's label between the masses and the totals.
 */
#include "grano/TwoStageEntry.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

void TwoStageEntry::Load(const std::string& raw, const std::string& tower, bool dry)
{
    SetRows(tower, true);
    std::string split = CStringTool::GetField(raw, ';', 60);
    if (split.empty())
        split = CStringTool::GetField(tower, ';', 1);
    // Row 1 stays the split when no label matches the stored one.
    m_split = 1;
    for (int r = 0; r < SieveCount(); ++r) {
        if (Label(r) == split) {
            m_split = r;
            break;
        }
    }
    if (!dry)
        SetValue(kM1Id, CStringTool::GetField(raw, ';', 69));
    for (int r = 0; r < RowCount(); ++r) {
        SetValue(kUpperId + r, CStringTool::GetField(raw, ';', r));
        SetValue(kLowerId + r, CStringTool::GetField(raw, ';', 20 + r));
    }
    SetValue(kTotalId, CStringTool::GetField(raw, ';', 61));
    SetValue(kUpperSumId, CStringTool::GetField(raw, ';', 62));
    SetValue(kReducedId, CStringTool::GetField(raw, ';', 63));
    Recompute();
}

void TwoStageEntry::SetSplitRow(int row)
{
    // An invalid row falls back to 1. The columns follow the new split only at the next Recompute.
    m_split = (row < 0 || row >= SieveCount()) ? 1 : row;
}

void TwoStageEntry::Recompute()
{
    double total = Number(kTotalId);
    if (total <= 0)
        total = 0.0001;
    const double reduced = Number(kReducedId);
    const bool scalable = !IsEmpty(kTotalId) && !IsEmpty(kReducedId) && reduced > 0;
    double factor = 0, upper = 0, lower = 0, tower = 0;
    for (int r = 0; r < RowCount(); ++r) {
        std::string towerText;
        if (r <= m_split) {
            // Each row keeps only the entry on its side of the split, so moving the split drops
            // entries on the other side.
            SetValue(kLowerId + r, "");
            towerText = Value(kUpperId + r);
            upper += Number(kUpperId + r);
        } else {
            SetValue(kUpperId + r, "");
            lower += Number(kLowerId + r);
            if (scalable) {
                // Rows run from the top, so upper is complete before the first lower row needs it.
                // Total 1000, upper 400 and reduced 200 give factor 3, and a lower mass of 50
                // becomes 150.0.
                factor = (total - upper) / reduced;
                towerText = FormatDouble(Number(kLowerId + r) * factor, 1);
            }
        }
        tower += ParseDouble(towerText);
        SetValue(kTowerId + r, towerText);
    }
    SetValue(kFactorId, factor > 0 ? FormatDouble(factor, 4) : std::string());
    SetValue(kUpperSumId, FormatDouble(upper, 1));
    SetValue(1205, FormatDouble(upper, 1));
    SetValue(1206, FormatDouble(lower, 1));
    SetValue(1207, FormatDouble(tower, 1));
    // Without a total mass there is no lower part to show (not a negative one).
    SetValue(kLowerPartId, Number(kTotalId) > 0 ? FormatDouble(total - upper, 1) : std::string());
}

void TwoStageEntry::ClearAll()
{
    for (int field = 1100; field <= 1159; ++field)
        SetValue(field, "");
    for (int field = 1200; field <= 1202; ++field)
        SetValue(field, "");
    Recompute();
}

std::string TwoStageEntry::RawEntries() const
{
    return JoinFields(1100, 1159) + SplitSieve() + ";" + JoinFields(1200, 1208);
}

std::string TwoStageEntry::Method() const
{
    for (int r = 0; r < RowCount(); ++r) {
        if (!IsEmpty(kTowerId + r))
            return "2";
    }
    return "0";
}
