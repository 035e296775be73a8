#pragma once

// Number texts of records and lists: reading with "," or "." as the decimal
// mark, rewriting with a fixed number of decimals, and sorting number lists.
// All of it goes through the locale-free number module.

#include <map>
#include <string>

// Leading number of a text, "," and "." both the decimal mark; 0 when none.
double ParseDouble(const std::string& text);

// Trims, turns ',', ':' and ';' into '.', then reads the leading number.
double TextToDouble(const std::string& text);

// Copy with every ',', ':' and ';' replaced by '.'.
std::string NormalizeDecimalPoint(const std::string& text);

// Trims and rewrites the number with the given decimals ("" stays "" and gives
// 0). Returns the value as read, not the rounded one.
double RoundNumberText(std::string& text, int decimals);
std::string RoundedNumberText(const std::string& text, int decimals);

// Decimals value that chooses them by size: 2 below 100, 1 up to 6000, else 0.
constexpr int kAdaptiveDecimals = 210;

// Like RoundNumberText, but nudges the value by 1e-9 away from zero first and
// returns the value of the rewritten text.
double RoundNumberTextBiased(std::string& text, int decimals);

// "%.<decimals>f" with "." as the point; exact halves round away from zero.
std::string FormatDouble(double value, int decimals);
void FormatDoubleTo(double value, int decimals, std::string& out);
// "" for 0.
void FormatDoubleOrEmpty(std::string& out, double value, int decimals);
// "" unless value > 0; returns the value of the text written.
double FormatPositiveOrEmpty(double value, int decimals, std::string& out);

// "%.3e" with the exponent's leading zero dropped for negative exponents
// (1.5e-05 -> "1.500e-5").
std::string FormatScientific(double value);

// value rounded to n decimals (0..22), exact halves away from zero.
double RoundToDecimals(double value, int n);

// Display text of a requirement token: "5,0_LE" -> "<= 5", "0,5-2,5" -> "0.5-2.5";
// "" for anything that is neither a limit nor a range.
std::string FormatRequirementValue(const std::string& token, int decimals);

// "YYYY-MM-DD" -> "DD.MM.YYYY" by position; "" unless the text has 10 bytes.
std::string IsoDateToGermanDate(const std::string& text);

// The entries up to the first empty one, sorted by value (stable) and joined
// with the separator again.
std::string SortNumberList(const std::string& list, const std::string& separator);
std::string SortFieldListDescending(const std::string& list, const std::string& separator);

// Value of key, "" when the key is missing.
std::string LookupOrEmpty(const std::map<std::string, std::string>& map, const std::string& key);
