#pragma once

#include <array>
#include <string>

// The crushed-faces requirement: five limits on the shares of particles by their crushed
// surface, and the list of fractions. Item fields: 1 row 1, 2 row 5, 3 empty, 4 fractions
// (lines joined by the character "¿"), 5..7 rows 2..4.
struct BruchItem
{
    struct Limit
    {
        std::string lower;
        std::string relation; // "<", "<=", ">", ">=", "-", "=" or ""
        std::string value;
    };
    std::array<Limit, 5> rows;
    std::string fractions; // lines joined by "\r\n"

    static const char* DefaultFractions();
    // The fraction list as a window shows it: the lines pordex wrote by default in the
    // window's decimal mark, every other line as typed. Stored turns such a shown line back
    // into the line as written, so that the data keeps one form in every language.
    static std::string ShownFractions(const std::string& stored);
    static std::string StoredFractions(const std::string& shown);
    static BruchItem Parse(const std::string& item);
    std::string Format() const;
    // The item field of a row.
    static int FieldOfRow(int row);
};
