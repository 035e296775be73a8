#pragma once

// Requirement tokens: the short texts that state a limit ("1.0_LE", "50_GE",
// "100_EQ", "3,0_LT_D") or an inclusive range ("0-5", "30-65_R"), their
// evaluation against measured values, and the small helpers around them.

#include <string>
#include <vector>

// Results of EvaluateRequirement.
enum RequirementResult : int {
    RequirementNone = 0, // no requirement, or nothing to judge
    RequirementMet = 1,
    RequirementNotMet = 2,
};

// Judges a measured value (a number text, "," or "." as the decimal mark)
// against a token. "_Z" is ignored, "," in the token reads as ".", the basis
// suffixes "_D" and "_R" do not change the comparison. An inverted range shows
// "Error 5137" and is never met.
int EvaluateRequirement(const std::string& token, const std::string& measured);

// Whether EvaluateRequirement judges a number against token: a range (an inverted one too),
// "_EQ", or a comparison with a number. A bare number or an operator without one states none.
bool StatesLimit(const std::string& token);

// EvaluateRequirement(...) == RequirementMet.
bool IsRequirementMet(const std::string& token, const std::string& measured);
// A range whose lower bound lies above its upper one ("30-"): never met, and told when judged.
bool IsInvertedRange(const std::string& token);

// The entries of a secondary-test list ("[KEY|...][KEY|...]") in order, without their
// brackets, up to the first empty one.
std::vector<std::string> SecondaryTestEntries(const std::string& tests);
// The first of them whose text begins with prefix (a key also finds a longer key that begins
// with it); "" when there is none. Every lookup of a secondary test walks the list this way.
std::string FindSecondaryTestIn(const std::string& tests, const std::string& prefix);

// The secondary-test entry of group 5 of a material line whose text begins with key; "" when
// there is none or the key is empty.
std::string FindSecondaryTestEntry(const std::string& materialLine, const std::string& key);

// ';'-separated number lists (sieve sizes) sorted by value; entries after the
// first empty one are dropped, equal values keep their order.
std::string SortNumberListDescending(const std::string& list);
std::string SortNumberListAscending(const std::string& list);

// A requirement token as a display text: "< ", "<= ", "> " or ">= " (by the first of "LT",
// "LE", "GT", "GE" the token contains) and the token's text before its first '_'. A range
// such as "0.5-1.5" comes back unchanged.
std::string FormatLimitToken(const std::string& token);

// Display form of a requirement number: "5" -> "5,0"; a range keeps its form
// without the suffixes; a text with '#' stays as it is; "" stays "".
std::string FormatRequirementNumber(const std::string& text);

// One limit triangle of the grading diagram: at (x, y) in mm and per cent,
// pointing up from below for a lower limit.
struct RequirementMarker
{
    double x = 0.0;
    double y = 0.0;
    bool lower = false;
};

// The one or two triangles that mark a token at a sieve size. "_R" (retained
// basis) puts each triangle at 100 minus its value and turns it round.
// A token without a limit gives none.
std::vector<RequirementMarker> ComputeRequirementMarkers(double sieveSize, const std::string& token);
