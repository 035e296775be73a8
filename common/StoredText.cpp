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
