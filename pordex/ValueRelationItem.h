#pragma once

#include <string>

// A secondary test whose requirement is one value and a relation ("VA_UWERT|2.4_GE"): the
// coefficient of uniformity, water content, flakiness, flow coefficient and length > 100 mm.
struct ValueRelationItem
{
    std::string value;
    std::string relation; // "<", "<=", ">", ">=" or "" when none

    static ValueRelationItem Parse(const std::string& item);
    // Decimals of the key's value: whole numbers for the flow coefficient, else one.
    static int Decimals(const std::string& key);
    // The value rounded as its edit does when left.
    static std::string Rounded(const std::string& key, const std::string& value);
    // The item, or false (the dialog stays open) without a value or a relation.
    bool Format(const std::string& key, std::string& item) const;
};

// "LT", "LE", "GT", "GE", "EQ" for "<", "<=", ">", ">=", "="; "" otherwise.
std::string RelationCode(const std::string& relation);
// The relation of the first code found in a token, in the order LE, LT, GE, GT, EQ.
std::string RelationOfToken(const std::string& token);
