/*
 * Translates program texts between their German default and the current language. The lookups
 * compare whole strings, take the first match in the list and hand back unknown text unchanged.
 * KeptWord builds on StoredWord and consults the English language file only when that finds
 * nothing.
 */
#include "common/StoredText.h"

#include "common/BraskLangFile.h"
#include "common/LanguageGlobals.h"
#include "common/Translate.h"
#include "common/UnitText.h"

#include <filesystem>

std::string StoredText::Word() const
{
    return TranslatedText(id, german);
}

std::string StoredText::Text() const
{
    return Word() + UnitText(suffix);
}

std::string StoredText::Printed() const
{
    return TranslatedText(id, german, true) + UnitText(suffix, true);
}

std::string ShownWord(const std::string& stored, const StoredText* const* words, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        if (stored == words[k]->german)
            return words[k]->Word();
    }
    return stored;
}

std::string StoredWord(const std::string& shown, const StoredText* const* words, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        if (shown == words[k]->Word())
            return words[k]->german;
    }
    return shown;
}

std::string KeptWord(const std::string& text, const StoredText* const* words, std::size_t count)
{
    const std::string stored = StoredWord(text, words, count);
    // Either StoredWord found the word, or the current language is English and it has already
    // compared the English texts.
    if (stored != text || Language().LanguageCode == "en")
        return stored;
    // A word already in German needs no look into the file.
    for (std::size_t k = 0; k < count; ++k) {
        if (text == words[k]->german)
            return text;
    }
    // Another language is set: the English entries come from the English file beside it,
    // which is only read.
    const std::filesystem::path path = LanguageFilePath().parent_path() / "QaloLang-en.txt";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return text;
    static BraskLangFile english;
    if (!english.Begin(path, "en", Language().FileLockTimeoutMs))
        return text;
    english.SetSection("\r\n[MsgString]");
    std::string kept = text;
    // Stops at the first match, since kept then differs from text. Labels with id 0 have no entry
    // to look up.
    for (std::size_t k = 0; k < count && kept == text; ++k) {
        std::string value;
        if (words[k]->id != 0 && english.FindEntry("IDS-" + std::to_string(words[k]->id) + "=", value)
            && english.ToUtf8(BraskLangFile::Unescape(value)) == text)
            kept = words[k]->german;
    }
    // Reached with or without a match, so each successful Begin gets its End.
    english.End();
    return kept;
}
