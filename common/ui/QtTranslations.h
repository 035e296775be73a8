#pragma once

#include <string>

// Qt's own texts (the buttons of message boxes, the file, print and page set-up dialogs) in
// the language of the programs: German for no code or "de", Qt's own English for "en", else
// Qt's translation for the code where the system has one (Debian: qt6-translations-l10n).
class QtTranslations
{
public:
    // Replaces the translation installed before. False when the system has none for the code
    // (Qt's English is shown then).
    static bool Apply(const std::string& languageCode);
};
