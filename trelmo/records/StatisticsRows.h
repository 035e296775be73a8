#pragma once

#include <array>
#include <string>
#include <vector>

// The six summary rows of a material statistics file (mean, standard deviation, coefficient
// of variation, minimum, maximum, range), column by column over the grading and the
// secondary tests of the "VERSUCH" values, in the group form "{grading}{secondary tests}".
class CStatisticsRows
{
public:
    enum Row { Mean, Deviation, Variation, Minimum, Maximum, Range, RowCount };

    // values: at least one "VERSUCH" value; their first one fixes the columns. shapeLimit:
    // the particle-shape requirement token of the material, "" for none; a mean that fails
    // it is marked "_*".
    static std::array<std::string, RowCount> Compute(const std::vector<std::string>& values,
                                                     const std::string& shapeLimit);
};
