#pragma once

#include <string>

// The language layer's switches. The settings load fills the code and the print flag.
struct LanguageGlobals
{
    std::string LanguageCode; // two letters; empty or "de" means German (no language file)
    bool PrintGerman = false; // texts requested for printing stay German
    bool AutoTranslate = false; // missing texts come from the translation program
};

LanguageGlobals& Language();
