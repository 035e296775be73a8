#pragma once

#include "common/StoredText.h"

#include <string>

// One evaluated sieve row of the requirement: state 2 met, 1 not met or not evaluable.
struct MixEvaluationRow
{
    std::string label; // the requirement's name as stored, with ": "
    std::string sieve;
    std::string value;
    std::string limit;
    int state = 1;

    // The label in the window's language (on a page, the page's): a name the programs write
    // (the railway ballast's rows) is stored German.
    std::string ShownLabel() const
    {
        const std::size_t colon = label.rfind(": ");
        if (colon == std::string::npos || colon + 2 != label.size())
            return label;
        return ShownWord(label.substr(0, colon), kRequirementNames) + ": ";
    }

    // "{label@sieve@value@limit@state}"
    std::string ToText() const
    {
        return "{" + label + "@" + sieve + "@" + value + "@" + limit + "@" + std::to_string(state) + "}";
    }
};
