/*
 * Reads the two classes from fields 1 and 2 of an item and writes them back behind a given key.
 */
#include "pordex/AlkaliItem.h"

#include "common/Numbers.h"
#include "common/StringTool.h"

namespace {

// Values outside 0..3 count as 0: "3" stays 3, "4" gives 0.
int ClassOf(const std::string& text)
{
    const int value = qnum::ToInt(text);
    return value < 0 || value > 3 ? 0 : value;
}

} // namespace

AlkaliItem AlkaliItem::Parse(const std::string& item)
{
    return {ClassOf(CStringTool::GetField(item, '|', 1)), ClassOf(CStringTool::GetField(item, '|', 2))};
}

std::string AlkaliItem::Format(const std::string& key) const
{
    return key + "|" + std::to_string(opal) + "|" + std::to_string(opalFlint);
}
