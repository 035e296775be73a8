#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fixed definitions for railway ballast and aggregate mixtures that every program offers
// after the user's own ones: caption lines (beginning with a blank) and one-line records, in
// list order. withOlder adds the older mixture definitions that old records still name.
std::vector<std::string> BuiltInMaterialLines(bool withOlder);

// Whether text (an id, a record's material key or a whole definition line) names one of the
// built-in definitions: their ids read "SDM-DBDBDB-<kind>-<number>", and no own material's
// id holds "-DBDBDB-".
bool IsBuiltInMaterial(std::string_view text);

// The kind of the built-in definition text names ("GS" new and "GSRC" recycled railway
// ballast, "BK", "RK", "RC" railway grain classes, ...); empty for an own material.
std::string_view BuiltInMaterialKind(std::string_view text);

// The railway-ballast kind ("GS" or "GSRC") that a record's material texts still tell when its
// material key is gone: a standard that names the railway ballast regulation, and a designation
// that says whether the ballast was recycled ("aufbereitet"). Empty for any other standard.
std::string_view BallastKindOfTexts(std::string_view standard, std::string_view designation);

// Splits a built-in id ("SDM-DBDBDB-<kind>-<number>", text after the number's digits ignored)
// into its kind and number. False, with kind empty and number 0, when id does not begin so.
bool ParseBuiltInMaterialId(std::string_view id, std::string& kind, int& number);
