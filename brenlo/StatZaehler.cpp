/*
 * Tallies test lines for one listing column and turns the tally into a count and a percentage.
 * Count is called once for each test line and picks the group to look at by kind; the two text
 * methods then read the totals.
 */
#include "brenlo/StatZaehler.h"

#include "brenlo/TestLine.h"
#include "common/Numbers.h"

void StatZaehler::Count(const std::vector<std::string>& groups)
{
    using test_line::Field;
    using test_line::Fields;
    using test_line::Group;
    switch (m_kind) {
    case Conformity: {
        const std::string f = Field(Fields(Group(groups, 0)), static_cast<std::size_t>(m_field));
        // Every line counts here, even one whose conformity field is empty; such a line is counted
        // as not conforming.
        ++m_counted;
        if (!f.empty() && f[0] == '1') {
            ++m_noRed;
            ++m_noMark;
        }
        break;
    }
    case Sieve: {
        bool any = false;
        bool red = false;
        for (const std::string& f : Fields(Group(groups, 1))) {
            if (f.empty())
                continue;
            any = true;
            red = red || f.find("_*") != std::string::npos;
        }
        // A line without any sieve value is left out of the total, so it does not lower the
        // percentage. Otherwise the whole line counts once, and one red value is enough to spoil
        // it.
        if (!any)
            break;
        ++m_counted;
        if (!red) {
            ++m_noRed;
            ++m_noMark;
        }
        break;
    }
    case Secondary: {
        const std::string f = Field(Fields(Group(groups, 2)), static_cast<std::size_t>(m_field));
        if (f.empty())
            break;
        ++m_counted;
        const bool red = f.find("_*") != std::string::npos;
        if (!red)
            ++m_noRed;
        if (!red && f.find("_#") == std::string::npos)
            ++m_noMark;
        break;
    }
    }
}

std::string StatZaehler::OkText() const
{
    return m_counted == 0 ? std::string() : std::to_string(m_noMark);
}

std::string StatZaehler::PercentText() const
{
    if (m_counted == 0)
        return std::string();
    // The 100.0 forces floating-point division: 3 unmarked out of 4 counted give 75. The check
    // above keeps a zero count out of the divisor.
    return qnum::FormatFixed(m_noMark * 100.0 / m_counted, 0);
}
