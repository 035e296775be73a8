#pragma once

#include <string>
#include <vector>

// Sieve sizes kept as texts: material towers are blank-separated, records store them
// ";"-separated, smallest first.

// Empties the list, splits the text at the separator up to the first empty piece and sorts
// the pieces by value, largest first ("." decimals). True when at least one piece was found.
// The stop at an empty piece is kept: towers are always written with single separators.
bool SplitSortDescending(const std::string& text, char separator, std::vector<std::string>& list);
std::string JoinList(const std::vector<std::string>& list, const std::string& separator);
std::string JoinListReversed(const std::vector<std::string>& list, const std::string& separator);
// Largest first / smallest first.
std::string JoinSortedDescending(const std::string& text, char inSeparator, const std::string& outSeparator);
std::string JoinSortedAscending(const std::string& text, char inSeparator, const std::string& outSeparator);
void CopyList(const std::vector<std::string>& list, std::vector<std::string>& target);
void CopyListReversed(const std::vector<std::string>& list, std::vector<std::string>& target);

// One sieve size as typed into the new-sieve question: "," and "." become the point, any
// other non-digit is dropped, only the first point stays, ".0" is added to a whole number.
// "11,2" -> "11.2", "8" -> "8.0", "1.2.3" -> "1.23", " 4 5 " -> "45.0", "" -> "".
std::string NormaliseSieveSize(const std::string& typed);
