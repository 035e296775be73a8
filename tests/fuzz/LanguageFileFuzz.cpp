// Language files are edited by translators with any editor: whatever one holds, texts are
// looked up and missing ones added without a fault, and a text once looked up reads the
// same the next time.
#include "common/BraskLangFile.h"
#include "common/LanguageGlobals.h"
#include "common/Translate.h"
#include "tests/fuzz/FuzzTarget.h"

#include <string>

QALO_FUZZ_TARGET(languagefile)
{
    const std::filesystem::path file = FuzzInputFile("QaloLang-en.txt", data, size);
    LanguageGlobals& language = Language();
    language.LanguageCode = "en";
    language.ProgramFolder = file.parent_path();
    language.AutoTranslate = false;
    language.FileLockTimeoutMs = 0;
    LanguageFile().Forget();

    const std::string first =
        TranslatedText(5174, "Statistik wurde erstellt.\n\nSoll die Statistikverwaltung gestartet werden?");
    const std::string tabbed = TranslatedText(7290, "Datei\tPfad\tGröße");
    if (OpenLanguageFile()) {
        LanguageFile().SetSection("\r\n[Dialog 596]");
        LookupItemText("IDC1207=", "&Duplizieren", false);
        LookupItemText("Caption=", "Zelkungsverwaltung", true);
        CloseLanguageFile();
    }
    if (TranslatedText(5174, "Statistik wurde erstellt.\n\nSoll die Statistikverwaltung gestartet werden?") != first
        || TranslatedText(7290, "Datei\tPfad\tGröße") != tabbed)
        __builtin_trap();
    return 0;
}
