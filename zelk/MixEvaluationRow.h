#pragma once

#include <string>

// One evaluated sieve row of the requirement: state 2 met, 1 not met or not evaluable.
struct MixEvaluationRow
{
    std::string label;
    std::string sieve;
    std::string value;
    std::string limit;
    int state = 1;

    // "{label@sieve@value@limit@state}"
    std::string ToText() const
    {
        return "{" + label + "@" + sieve + "@" + value + "@" + limit + "@" + std::to_string(state) + "}";
    }
};
