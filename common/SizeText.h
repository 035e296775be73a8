#pragma once

#include <string>

// A size or limit text the programs write themselves with the German decimal comma
// ("31,5 - 40", "<= 3,0 %", "22,4"): the same text with the decimal point in every language
// but German. Only a comma between two digits is a decimal mark; with printing set and
// PrintGerman on the text stays German, as TranslateString does.
std::string SizeText(const std::string& german, bool printing = false);
