#include "common/Translate.h"

#include "common/LanguageGlobals.h"

// German is the programs' own language: without a language file the default stays.
void TranslateString(int id, std::string& text, bool printing)
{
    (void)id;
    (void)printing;
    (void)text;
}

std::string TranslatedText(int id, const std::string& german, bool printing)
{
    std::string text = german;
    TranslateString(id, text, printing);
    return text;
}
