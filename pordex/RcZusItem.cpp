#include "pordex/RcZusItem.h"

#include "common/StringTool.h"
#include "pordex/DefinitionValues.h"

RcZusItem RcZusItem::Parse(const std::string& item)
{
    RcZusItem r;
    const std::string names = CStringTool::GetField(item, '|', 1);
    const std::string values = CStringTool::GetField(item, '|', 2);
    for (int i = 0; i < Rows; ++i) {
        r.names[static_cast<std::size_t>(i)] = CStringTool::GetField(names, '@', i);
        const std::string v = CStringTool::GetField(values, '@', i);
        const std::size_t mark = v.find('_');
        r.values[static_cast<std::size_t>(i)] = v.substr(0, mark);
        if (mark != std::string::npos)
            r.relations[static_cast<std::size_t>(i)] = v.substr(mark);
    }
    return r;
}

std::string RcZusItem::Format() const
{
    std::string names;
    std::string values;
    for (int i = 0; i < Rows; ++i) {
        names += SafeFreeText(this->names[static_cast<std::size_t>(i)]) + "@";
        std::string v = this->values[static_cast<std::size_t>(i)];
        const std::size_t first = v.find_first_not_of(" \t");
        v = first == std::string::npos ? std::string() : SafeFreeText(v.substr(first));
        const std::string& relation = relations[static_cast<std::size_t>(i)];
        values += (v.empty() ? v : v + (relation.empty() ? "_LE" : relation)) + "@";
    }
    return "VA_RCZUS|" + names + "|" + values;
}
