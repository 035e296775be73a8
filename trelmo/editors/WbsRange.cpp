/*
 * Splits a range text at its dash and compares the value with both ends, each widened by 0.0001,
 * so "50-70" takes 70.00005 as well as 70.
 */
#include "trelmo/editors/WbsRange.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

namespace {
double Low(const std::string& range)
{
    return TextToDouble(CStringTool::GetField(range, '-', 0));
}
double High(const std::string& range)
{
    return TextToDouble(CStringTool::GetField(range, '-', 1));
}
} // namespace

bool IsInRangeInclusive(double value, const std::string& range)
{
    return Low(range) - 0.0001 <= value && value <= High(range) + 0.0001;
}

bool IsInRangeStrict(double value, const std::string& range)
{
    return Low(range) - 0.0001 < value && value < High(range) + 0.0001;
}
