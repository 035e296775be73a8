/*
 * Rounds the callers' mass texts in place and writes each one's percentage through the row
 * pointers; the sum has to be complete before the first share.
 */
#include "trelmo/editors/MassShares.h"

#include "common/NumberText.h"

#include <cmath>

double MassShares::Compute(const std::vector<Row>& rows, std::string& totalMass, std::string& totalShare)
{
    double sum = 0.0;
    for (const Row& row : rows) {
        RoundNumberText(*row.mass, 1);
        sum += ParseDouble(*row.mass);
    }
    totalMass.clear();
    totalShare.clear();
    for (const Row& row : rows)
        row.share->clear();
    // Written as a negation so that NaN also ends here.
    if (!(sum > kMinimumSum) || !std::isfinite(sum))
        return sum;
    totalMass = FormatDouble(sum, 1);
    double running = 0.0;
    for (const Row& row : rows) {
        if (row.mass->empty())
            continue;
        const double share = ParseDouble(*row.mass) * (100.0 / sum);
        *row.share = FormatDouble(share, 1);
        // Adds the unrounded shares, so three equal masses show 33.3 each and still a total of
        // 100.0.
        running += share;
    }
    totalShare = FormatDouble(running, 1);
    return sum;
}
