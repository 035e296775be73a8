/*
 * Computes quantiles by rank on sorted copies of the listing columns and joins them into the
 * braced text form of a statistics value.
 */
#include "brenlo/StatQuantile.h"

#include "common/NumberText.h"
#include "common/Numbers.h"

#include <algorithm>
#include <cstring>

namespace stat_quantile {

std::string ComputeQuantile(std::vector<double> column, int p)
{
    std::sort(column.begin(), column.end());
    const std::size_t n = column.size();
    const std::size_t a = n * static_cast<std::size_t>(p);
    // With p = 5, 19 values give a = 95 and no quantile, 20 give 100 and the first one.
    if (a < 100)
        return std::string();
    const std::size_t c = a / 100;
    if (c >= n)
        return std::string();
    // For p = 10, 25 values give a = 250 and the third smallest; 20 give a = 200 and the mean of
    // the second and third.
    const double value = a % 100 != 0 ? column[c] : (column[c - 1] + column[c]) / 2;
    return qnum::FormatFixed(value, 1);
}

std::string ComputeColumnQuantiles(const std::vector<std::vector<double>>& sieves,
                                   const std::vector<std::vector<double>>& secondary, int p)
{
    std::string text = "{";
    // An empty result still adds its semicolon, so later columns keep their position.
    for (const auto& column : sieves)
        text += ComputeQuantile(column, p) + ";";
    text += "}{";
    for (const auto& column : secondary)
        text += ComputeQuantile(column, p) + ";";
    return text + "}";
}

bool TakeValue(const std::string& field, double& value)
{
    if (field.empty() || std::strchr("0123456789-+.", field[0]) == nullptr)
        return false;
    value = ParseDouble(field);
    return true;
}

} // namespace stat_quantile
