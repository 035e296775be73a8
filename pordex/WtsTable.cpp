/*
 * Merges a tower's sieve sizes with stored passing points into editable rows, and joins the filled
 * rows into stored text again. Open fixes the rows and their order; SetPassing changes one
 * passing, and Result leaves out rows without one.
 */
#include "pordex/WtsTable.h"

#include "common/Numbers.h"
#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/TypedNumber.h"

#include <cmath>

namespace {

bool SameSize(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    // Texts that do not begin with a number can match only by equal text, never by value. "16" and
    // "16.0" differ as text but by 0 as numbers, so they match.
    if (qnum::ScanDouble(a).used == 0 || qnum::ScanDouble(b).used == 0)
        return false;
    return std::fabs(ParseDouble(a) - ParseDouble(b)) < 1e-9;
}

} // namespace

void WtsTable::Open(const std::string& tower, const std::string& wts)
{
    rows.clear();
    for (int i = 0;; ++i) {
        const std::string size = CStringTool::GetField(tower, ' ', i);
        if (size.empty())
            break;
        rows.push_back({size, std::string()});
    }
    for (int i = 0;; ++i) {
        const std::string point = CStringTool::GetField(wts, '@', i);
        if (point.empty())
            break;
        const std::string sieve = CStringTool::GetField(point, ' ', 0);
        const std::size_t blank = point.find(' ');
        const std::string passing = blank == std::string::npos ? std::string() : point.substr(blank + 1);
        // The first row of the same size takes the point, and a later point of that size
        // overwrites it. A point whose size is not in the tower finds no row and is missing from
        // Result.
        for (Row& row : rows) {
            if (SameSize(row.sieve, sieve)) {
                row.passing = passing;
                break;
            }
        }
    }
}

bool WtsTable::SetPassing(int row, const std::string& passing)
{
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return false;
    const TypedNumber::Reading reading = TypedNumber::Read(passing);
    if (!reading.Accepted())
        return false;
    rows[static_cast<std::size_t>(row)].passing = reading.text;
    return true;
}

std::string WtsTable::Result() const
{
    std::string wts;
    for (const Row& row : rows) {
        std::string passing = row.passing;
        // A passing of blanks alone becomes empty here and yields no point.
        while (!passing.empty() && (passing.back() == ' ' || passing.back() == '\t'))
            passing.pop_back();
        if (!passing.empty())
            wts += (wts.empty() ? "" : "@") + row.sieve + " " + passing;
    }
    return wts;
}
