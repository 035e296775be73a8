#include "common/UnitText.h"

#include "common/StoredText.h"

std::string UnitText(const std::string& german, bool printing)
{
    static const std::string unit = kTextMassPercentUnit.german;
    std::string text = german;
    const std::size_t at = text.find(unit);
    if (at != std::string::npos)
        text.replace(at, unit.size(), printing ? kTextMassPercentUnit.Printed() : kTextMassPercentUnit.Text());
    return text;
}
