#pragma once

#include <string>

// Asks the translation program (Language().Translator) for the translation of a German text
// into the language of code ("en" asks for "en-us"). The program is started directly, without
// a shell, as "<program> --fr de --to <target> -s"; it reads the text (UTF-8) on its standard
// input and writes the translation to its standard output. False with an empty out when the
// program is missing, fails or answers nothing.
bool MachineTranslate(const std::string& code, const std::string& german, std::string& out,
                      std::string* error = nullptr);

// The program's answer without the line end, the white space around it, straight double
// quotes at both ends and typographic quotes (U+201C at the start, U+201D at the end).
std::string CleanTranslatorOutput(const std::string& output);

// Fits a translation to its German text: a blank in front of a ':' is removed, an upper-case
// German start gives an upper-case translation, a German leading blank is kept. With keepParts
// (a German text of several TAB-separated parts, stored with ';'), every ',' with a blank
// around it and every "; " becomes a single ';', so that the parts survive.
std::string FitTranslation(const std::string& german, std::string translation, bool keepParts);
