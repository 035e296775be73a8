#pragma once

#include "grano/EntryTable.h"

// Entry of up to three sievings of one sample: per row the sum and the mean of the
// filled values, and the same for the sample masses; the sums or the means are handed over.
class ThreeSievingsEntry : public EntryTable
{
public:
    static constexpr int kSumId = 1160;
    static constexpr int kMeanId = 1180;

    void Load(const std::string& raw, const std::string& tower, bool dry);
    void Recompute();
    void ClearAll();

    bool UseMeans() const { return m_useMeans; }
    void SetUseMeans(bool on) { m_useMeans = on; }

    std::string RawEntries() const;
    std::string Result() const { return MassList(m_useMeans ? kMeanId : kSumId); }
    // "0" with fewer than two filled sievings, "3" with two, "4" with three.
    std::string Method() const;
    std::string SampleMass() const { return Value(m_useMeans ? 1204 : 1203); }
    std::string WashedM1() const { return SampleMass(); }
    std::string WashedM2() const { return Value(m_useMeans ? 1209 : 1208); }

private:
    void SumAndMean(int firstId, int step, int sumId, int meanId);

    bool m_useMeans = false;
};
