#pragma once

#include <string>
#include <vector>

// The fixed definitions for railway ballast and aggregate mixtures that every program offers
// after the user's own ones: caption lines (beginning with a blank) and one-line records, in
// list order. withOlder adds the older mixture definitions that old records still name.
std::vector<std::string> BuiltInMaterialLines(bool withOlder);
