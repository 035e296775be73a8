#pragma once

#include <string>

// A size or limit text the programs write themselves with the German decimal comma
// ("31,5 - 40", "<= 3,0 %", "22,4"): the same text with the decimal point in every language
// but German. Only a comma between two digits is a decimal mark; with printing set and
// PrintGerman on the text stays German, as TranslateString does.
std::string SizeText(const std::string& german, bool printing = false);

// The crushed-surface fractions pordex writes into a definition that has none yet, one a line
// ("4/5,6\r\n5,6/8\r\n...").
const char* DefaultCrushedFractions();

// A size text read from data: one the programs wrote there by default (a line of
// DefaultCrushedFractions) shows and prints as SizeText does; anything else is the user's
// and stays as typed.
std::string StoredSizeText(const std::string& stored, bool printing = false);
