#include "common/StoredText.h"

#include "common/Translate.h"
#include "common/UnitText.h"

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
