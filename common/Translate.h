#pragma once

#include <string>

// Replaces text (holding the German default) by its translation for text id `id` in the
// current language. With printing set and PrintGerman on, the text stays German.
void TranslateString(int id, std::string& text, bool printing = false);

// Value form: the translation of `german` for text id `id`.
std::string TranslatedText(int id, const std::string& german, bool printing = false);
