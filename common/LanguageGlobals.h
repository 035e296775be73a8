#pragma once

#include <filesystem>
#include <string>

// The language layer's switches. The settings load fills the code and the print flag.
struct LanguageGlobals
{
    std::string LanguageCode;   // two letters; empty or "de" means German (no language file)
    bool PrintGerman = false;   // texts requested for printing stay German
    bool AutoTranslate = false; // missing texts come from the translation program

    // Folder of the language files; empty means the folder of the running program.
    std::filesystem::path ProgramFolder;
    // The translation program: a path, or a name looked up in the program folder and then on
    // the search path. It reads German text on its standard input and writes the translation.
    std::string Translator = "qalotranslate";
    int TranslatorTimeoutMs = 30000;
    // How long a call waits for another program that is writing the language file; after
    // that it translates from the file as it is but appends nothing.
    int FileLockTimeoutMs = 2000;

    // No language file is used for German.
    bool IsGerman() const { return LanguageCode.empty() || LanguageCode == "de"; }
};

LanguageGlobals& Language();
