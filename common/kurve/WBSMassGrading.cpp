/*
 * Looks up a mass grading by name in a built-in table of text rows and splits the row into four
 * limits and four range texts. The getters and Classify then work on these members, so Load has to
 * succeed before their answers mean anything. Each Load replaces the class loaded before.
 */
#include "common/kurve/WBSMassGrading.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/kurve/ArmourstoneBands.h"

namespace {

// name | four limits in kg | four ranges in mass-% | two fields nothing reads.
// The A and B classes of one size share their values.
const char* const kMassRows[] = {
    "LMA 5/40|1.5 5 40 80|0-2 0-10 70-100 97-100||",
    "LMB 5/40|1.5 5 40 80|0-2 0-10 70-100 97-100||",
    "LMA 10/60|2 10 60 120|0-2 0-10 70-100 97-100||",
    "LMB 10/60|2 10 60 120|0-2 0-10 70-100 97-100||",
    "LMA 15/300|3 15 300 450|0-2 0-10 70-100 97-100||",
    "LMB 15/300|3 15 300 450|0-2 0-10 70-100 97-100||",
    "LMA 40/200|15 40 200 300|0-2 0-10 70-100 97-100||",
    "LMB 40/200|15 40 200 300|0-2 0-10 70-100 97-100||",
    "LMA 60/300|30 60 300 450|0-2 0-10 70-100 97-100||",
    "LMB 60/300|30 60 300 450|0-2 0-10 70-100 97-100||",
    "HMA 300/1000|200 300 1000 1500|0-5 0-10 70-100 97-100||",
    "HMB 300/1000|200 300 1000 1500|0-5 0-10 70-100 97-100||",
    "HMA 1000/3000|650 1000 3000 4500|0-5 0-10 70-100 97-100||",
    "HMB 1000/3000|650 1000 3000 4500|0-5 0-10 70-100 97-100||",
    "HMA 3000/6000|2000 3000 6000 9000|0-5 0-10 70-100 97-100||",
    "HMB 3000/6000|2000 3000 6000 9000|0-5 0-10 70-100 97-100||",
    "HMA 6000/10000|4000 6000 10000 15000|0-5 0-10 70-100 97-100||",
    "HMB 6000/10000|4000 6000 10000 15000|0-5 0-10 70-100 97-100||",
    "HMA 10000/15000|6500 10000 15000 22500|0-5 0-10 70-100 97-100||",
    "HMB 10000/15000|6500 10000 15000 22500|0-5 0-10 70-100 97-100||",
};

} // namespace

WBSMassGrading::WBSMassGrading()
{
    // The limits have no initialiser in the class; zeroing them gives an object that was never
    // loaded the same state as one after a failed Load.
    for (double& limit : m_limits)
        limit = 0.0;
}

bool WBSMassGrading::Load(const std::string& name)
{
    // Nothing of an earlier class may stay next to an unknown name.
    for (int i = 0; i < kLimits; ++i) {
        m_limits[i] = 0.0;
        m_ranges[i].clear();
    }
    m_loaded = false;
    for (const char* row : kMassRows) {
        // The whole name field must match, so the A and B classes need a row each although their
        // values are equal.
        if (CStringTool::GetFieldStr(row, "|", 0) != name)
            continue;
        const std::string limits = CStringTool::GetFieldStr(row, "|", 1);
        const std::string ranges = CStringTool::GetFieldStr(row, "|", 2);
        for (int i = 0; i < kLimits; ++i) {
            // Limit and range share the index i: for "HMB 300/1000", index 2 gives 1000 kg and
            // "70-100". A new row must therefore list both in the same order.
            m_limits[i] = qnum::ToDouble(CStringTool::GetFieldStr(limits, " ", i));
            m_ranges[i] = CStringTool::GetFieldStr(ranges, " ", i);
        }
        m_loaded = true;
        return true;
    }
    return false;
}

double WBSMassGrading::GetLimit(int i) const
{
    // A result of 0 can mean a bad index or that no class is loaded; IsLoaded tells the two apart.
    return i >= 0 && i < kLimits ? m_limits[i] : 0.0;
}

std::string WBSMassGrading::GetRange(int i) const
{
    return i >= 0 && i < kLimits ? m_ranges[i] : std::string();
}

int WBSMassGrading::Classify(double mass) const
{
    // The table lists the limits in ascending order, and four limits separate five bands. Without
    // a loaded class, four zeros are passed.
    return ClassifyByLimits(mass, m_limits, kLimits);
}
