#pragma once

// The derived columns of the railway-ballast sieve table, each a ";"-joined list with one
// entry per table row.

#include <string>

// Fraction labels ("> 63", "50 - 63", ..., "0" for the pan) and sieve labels (the pan's
// empty) of a sieve list read up to its first empty entry; ".0" is dropped except in
// entries holding "0.063". Both empty for an empty list.
void BuildBallastFractionLabels(const std::string& sieves, std::string& fractionLabels, std::string& sieveLabels);

// Per sieve label (up to the pan's empty one) the requirement text of the evaluated group
// stored for that sieve ("<=" and ">=" as the Symbol face's signs) and its verdict (" Ja "
// when met, else "nein"); a sieve without a group gets empty entries. Only groups for the
// nine ballast sieves count, a later group for a sieve replacing an earlier one.
void BuildBallastRequirementColumns(const std::string& sieveLabels, const std::string& groups,
                                    std::string& requirements, std::string& verdicts);

// The first group whose sieve field holds "-" after its first character (a range), without
// its braces; "" when there is none.
std::string FindRangeRequirementGroup(const std::string& groups);

// A requirement text with "<=" and ">=" turned into the Symbol face's signs.
std::string ToSymbolComparison(const std::string& text);
