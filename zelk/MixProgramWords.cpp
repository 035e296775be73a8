#include "zelk/MixProgramWords.h"

#include "common/StoredText.h"
#include "trelmo/report/StoredProgramText.h"

std::string CMixProgramWords::Shown(const std::string& stored, const StoredText& word)
{
    return StoredProgramText::ShownChoice(stored, {word});
}

std::string CMixProgramWords::Stored(const std::string& shown, const StoredText& word)
{
    if (shown.empty())
        return shown;
    // A spelling of the word in either language comes back as the window's word.
    return Shown(shown, word) == word.Word() ? std::string(word.german) : shown;
}
