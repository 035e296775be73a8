#pragma once

#include "grano/EntryTable.h"

// Two-stage sieving (DIN EN 933-1, Annex A): the upper tower down to the split sieve is
// sieved with the whole sample, the rest with a reduced part of it, scaled up by the factor
// (total - upper residues) / reduced part.
class TwoStageEntry : public EntryTable
{
public:
    static constexpr int kUpperId = 1100;
    static constexpr int kLowerId = 1120;
    static constexpr int kTowerId = 1140;
    static constexpr int kTotalId = 1200;
    static constexpr int kUpperSumId = 1201;
    static constexpr int kReducedId = 1202;
    static constexpr int kLowerPartId = 1203;
    static constexpr int kFactorId = 1204;
    static constexpr int kM1Id = 1208;

    void Load(const std::string& raw, const std::string& tower, bool dry);
    // The split row: the last row of the upper tower.
    int SplitRow() const { return m_split; }
    const std::string& SplitSieve() const { return Label(m_split); }
    void SetSplitRow(int row);
    bool IsUpperEditable(int row) const { return row < RowCount() && row <= m_split; }
    bool IsLowerEditable(int row) const { return row < RowCount() && row > m_split; }

    void Recompute();
    void ClearAll();

    std::string RawEntries() const;
    std::string Result() const { return MassList(kTowerId); }
    // "2" when the tower column holds a value, else "0".
    std::string Method() const;
    std::string SampleMass() const { return Value(kTotalId); }
    std::string WashedM1() const { return Value(kM1Id); }
    std::string WashedM2() const { return Value(kTotalId); }

private:
    int m_split = 1;
};
