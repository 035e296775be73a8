#pragma once

#include <string>
#include <vector>

// The p % quantile of one listing column as the statistics show it: "" when the column holds
// fewer than 100 / p values.
namespace stat_quantile {

// Sorts the column, then: a = n * p; "" when a < 100; c = a div 100; x[c] when a is no
// multiple of 100, else the mean of x[c-1] and x[c]; one decimal.
std::string ComputeQuantile(std::vector<double> column, int p);

// "{" + each sieve column's quantile + ";" + "}{" + each secondary column's + ";" + "}".
std::string ComputeColumnQuantiles(const std::vector<std::vector<double>>& sieves,
                                   const std::vector<std::vector<double>>& secondary, int p);

// The number a listing cell contributes: only texts that start like a number
// ("12.5_*" counts with 12.5; "n.b." and remarks do not count).
bool TakeValue(const std::string& field, double& value);

} // namespace stat_quantile
