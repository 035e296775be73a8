#pragma once

// Texts the report sections derive from record values.

#include <string>
#include <vector>

class CVersuch;

// Refills lines with the wrapped lines of its first element: blanks trimmed and collapsed,
// words appended (each with one blank) while word and line together stay below maxLength; a
// line that cannot take the next word is pushed even when empty. At least one line (" ").
void WrapTextToLines(std::vector<std::string>& lines, int maxLength);

// "1" -> "ja" (6000), "2" -> "nein" (6001), anything else "".
std::string YesNoText(const std::string& status);

// A verdict an editor stored as the German word ("Ja", "Nein", any case): in another language
// its "yes"/"no" (6000, 6001); in German, and any other text, as stored.
std::string StoredVerdictText(const std::string& stored);

// Fulfilment cell of a result row: "2" ja, "1" nein, "1a" "nein !", "0" empty, else as is.
std::string FulfilmentText(const std::string& code);

// A measured value as the result table prints it: with a decimal point, trailing zeros and
// then a trailing point removed ("12.50" -> "12.5", "3.00" -> "3").
std::string TrimMeasuredValue(const std::string& value);

// The organic-matter line "Farbe: <colour>; <comparison>" in the page's language: the label,
// a colour of the editor's list and the comparison as StoredProgramText prints them; a typed
// colour, and a line of any other form, as stored.
std::string OrganicColourText(const std::string& stored);

// The basic-data parts joined with separator between them, also when they are empty; empty when
// the record's basic data were lost (and not entered since), so that a text whose parts were all
// lost is not printed as its separators.
std::string JoinedBasicParts(const CVersuch& record, const std::vector<std::string>& parts,
                             const std::string& separator);

// Page X's sampling point: the four sampling choices of the railway basic data, each printed
// in the page's language when it is the text of its stored choice number (or, stored without
// a number, of one of its group's choices), a text typed for "other" as stored.
// Empty when the basic data were lost (JoinedBasicParts).
std::string SamplingPointText(const CVersuch& record);
