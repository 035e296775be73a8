/*
 * Splits a stored item into a value and a relation for editing, and joins them again with the key
 * in front. Parse does not look at the key, so the caller has to know it and pass it to Format.
 */
#include "pordex/ValueRelationItem.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

ValueRelationItem ValueRelationItem::Parse(const std::string& item)
{
    ValueRelationItem v;
    const std::string field = CStringTool::GetField(item, '|', 1);
    // "2.4_GE" gives the value "2.4" and, below, the relation ">=". Without an underscore find
    // returns npos, so the whole field becomes the value and the relation stays empty.
    v.value = field.substr(0, field.find('_'));
    if (field.find("_LE") != std::string::npos)
        v.relation = "<=";
    else if (field.find("_LT") != std::string::npos)
        v.relation = "<";
    else if (field.find("_GE") != std::string::npos)
        v.relation = ">=";
    else if (field.find("_GT") != std::string::npos)
        v.relation = ">";
    return v;
}

int ValueRelationItem::Decimals(const std::string& key)
{
    return key == "VA_FLIESSK" ? 0 : 1;
}

std::string ValueRelationItem::Rounded(const std::string& key, const std::string& value)
{
    return RoundedNumberText(value, Decimals(key));
}

bool ValueRelationItem::Format(const std::string& key, std::string& item) const
{
    const std::string code = RelationCode(relation);
    // "EQ" is refused although RelationCode knows it: Parse has no branch for "_EQ", so the
    // relation would be lost on reading.
    if (value.empty() || code.empty() || code == "EQ")
        return false;
    item = key + "|" + value + "_" + code;
    return true;
}

std::string RelationCode(const std::string& relation)
{
    if (relation == "<=")
        return "LE";
    if (relation == "<")
        return "LT";
    if (relation == ">=")
        return "GE";
    if (relation == ">")
        return "GT";
    if (relation == "=")
        return "EQ";
    return std::string();
}

std::string RelationOfToken(const std::string& token)
{
    static const char* const pairs[][2] = {{"LE", "<="}, {"LT", "<"}, {"GE", ">="}, {"GT", ">"}, {"EQ", "="}};
    for (const auto& p : pairs) {
        if (token.find(p[0]) != std::string::npos)
            return p[1];
    }
    return std::string();
}
