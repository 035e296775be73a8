#pragma once

#include <string>
#include <vector>

// Mass rows turned into shares of their sum, as the composition editors show them: masses
// normalised to one decimal and each share its mass over the sum written with one decimal.
// No rounding remainder is moved onto a share: each is judged as written, so the shown shares
// may add up to 99.9 or 100.1 (900 g of 1000 g stays 90.0). Nothing is divided unless the sum
// exceeds 0.001 g.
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
