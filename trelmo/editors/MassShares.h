#pragma once

#include <string>
#include <vector>

// Mass rows turned into shares of their sum, as the composition editors show them: masses
// normalised to one decimal, each share written with one decimal, and the rounding remainder
// given to the largest share as written (the first of equal ones), so that the shown shares
// add up to 100.0. Nothing is divided unless the sum exceeds 0.001 g.
class MassShares
{
public:
    struct Row
    {
        std::string* mass;
        std::string* share;
    };

    // Returns the sum of the masses (empty ones count 0); writes the total mass and the total
    // share ("" when there is no sum).
    static double Compute(const std::vector<Row>& rows, std::string& totalMass, std::string& totalShare);

    static constexpr double kMinimumSum = 0.001;
};
