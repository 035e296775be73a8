/*
 * Judges a grading's undersize at 0.5 mm and its tolerance at 50 and 63 mm; Take must have seen
 * both rows before Holds can be true, since both tolerance flags start as false.
 */
#include "trelmo/records/BallastTolerance.h"

#include "common/kurve/RequirementToken.h"

bool BallastTolerance::Undersize(const std::string& limit, double passing, bool drySieving)
{
    // The bound slightly above 1 lets a computed 1.000001 still pass as 1.0.
    return limit == "1.0_LE" && passing >= 0.5 && passing <= 1.00001 && drySieving;
}

bool BallastTolerance::Covers(double sieve)
{
    return sieve == 50 || sieve == 63;
}

bool BallastTolerance::Take(double sieve, bool ownMet, const std::string& measured)
{
    const bool at50 = sieve == 50;
    const bool tolerance = IsRequirementMet(at50 ? "65-100_D" : "97-100_D", measured);
    (at50 ? m_met50 : m_met63) = ownMet;
    (at50 ? m_tolerance50 : m_tolerance63) = tolerance;
    return tolerance;
}

bool BallastTolerance::Holds(bool en13450, bool anyRowNotMet) const
{
    return en13450 && (!m_met50 || !m_met63) && !anyRowNotMet && m_tolerance50 && m_tolerance63;
}
