/*
 * Looks up a coarse grading in a built-in table of text rows and keeps its numbers and range texts
 * for the getters and Classify. Load comes first: until it succeeds, sizes are 0 and ranges empty.
 */
#include "common/kurve/WBSCoarseGrading.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/kurve/ArmourstoneBands.h"

namespace {

// name | sieve sizes in mm | ranges in mass-% | largest size in mm.
const char* const kCoarseRows[] = {
    "CP 45/125|22.4 45 63 125 180|0-5 0-15 0-50 90-100 98-100|180",
    "CP 63/180|31.5 63 90 180 250|0-5 0-15 0-50 90-100 98-100|250",
    "CP 90/250|45 90 125 250 360|0-5 0-15 0-50 90-100 98-100|360",
    "CP 45/180|22.4 45 63 180 250|0-5 0-15 0-50 90-100 98-100|250",
    "CP 90/180|45 90 180 250|0-5 0-20 80-100 98-100|250",
};

} // namespace

WBSCoarseGrading::WBSCoarseGrading()
{
    // The array has no initialiser in the class, so without this loop the getters would read
    // undefined values before the first Load.
    for (double& sieve : m_sieves)
        sieve = 0.0;
}

bool WBSCoarseGrading::Load(const std::string& name)
{
    // Since the name is kept even when no row matches, GetName does not tell whether a class was
    // found; IsLoaded does.
    m_name = name;
    // Nothing of an earlier class may stay next to an unknown name.
    for (int i = 0; i < kSieves; ++i) {
        m_sieves[i] = 0.0;
        m_ranges[i].clear();
    }
    m_upperSize = 0.0;
    m_loaded = false;
    for (const char* row : kCoarseRows) {
        if (CStringTool::GetFieldStr(row, "|", 0) != name)
            continue;
        const std::string sieves = CStringTool::GetFieldStr(row, "|", 1);
        const std::string ranges = CStringTool::GetFieldStr(row, "|", 2);
        for (int i = 0; i < kSieves; ++i) {
            // Sieve and range are paired by position: for "CP 45/125", index 2 gives 63 mm and
            // "0-50".
            m_sieves[i] = qnum::ToDouble(CStringTool::GetFieldStr(sieves, " ", i));
            m_ranges[i] = CStringTool::GetFieldStr(ranges, " ", i);
        }
        m_upperSize = qnum::ToDouble(CStringTool::GetFieldStr(row, "|", 3));
        m_loaded = true;
        return true;
    }
    return false;
}

double WBSCoarseGrading::GetSieve(int i) const
{
    return i >= 0 && i < kSieves ? m_sieves[i] : 0.0;
}

std::string WBSCoarseGrading::GetRange(int i) const
{
    return i >= 0 && i < kSieves ? m_ranges[i] : std::string();
}

std::string WBSCoarseGrading::GetRangeForSieve(double size) const
{
    // A missing fifth sieve is stored as size 0; no stone size is 0 or below.
    if (!(size > 0.0))
        return std::string();
    for (int i = 0; i < kSieves; ++i) {
        // The comparison is exact, without tolerance or interpolation: with "CP 45/125" loaded,
        // 125 gives "90-100" and 90 gives an empty text.
        if (m_sieves[i] == size)
            return m_ranges[i];
    }
    return std::string();
}

int WBSCoarseGrading::Classify(double size) const
{
    // The whole array is passed, including the 0 in fifth place of a class with four sieves.
    return ClassifyByLimits(size, m_sieves, kSieves);
}
