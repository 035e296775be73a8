/*
 * Builds the input rules for the catalogue's text fields from SafeFreeText, so that typing follows
 * the same replacements as storing.
 */
#include "pordex/ui/CatalogueTextRule.h"

#include "common/platform/Cp1252.h"
#include "pordex/DefinitionValues.h"

namespace CatalogueTextRule {

TextInputRule FreeText(int maxLength)
{
    return TextInputRule::FromWriter(SafeFreeText, maxLength);
}

TextInputRule RequirementName(int maxLength)
{
    // The bar separates stored fields, so it is dropped before SafeFreeText sees it.
    return TextInputRule::FromWriter([](const std::string& c) { return c == "|" ? std::string() : SafeFreeText(c); },
                                     maxLength);
}

TextInputRule SecondaryTestText()
{
    TextInputRule rule = FreeText();
    // The empty replacement removes this character.
    rule.Replaced.append({QChar(static_cast<char16_t>(Cp1252::ToUnicode(0xBF))), QString()});
    return rule;
}

} // namespace CatalogueTextRule
