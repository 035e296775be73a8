#include "common/UnitText.h"

#include "common/Translate.h"

std::string UnitText(const std::string& german, bool printing)
{
    static const std::string unit = "M.-%";
    std::string text = german;
    const std::size_t at = text.find(unit);
    if (at != std::string::npos)
        text.replace(at, unit.size(), TranslatedText(kTextMassPercentUnit, unit, printing));
    return text;
}
