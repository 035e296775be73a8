#pragma once

#include <string>

// One requirement on the grading: at one sieve (or between two) the passing or the residue
// must keep a limit. Stored as nine fields joined by "|": sieve 1, limit, name, drawn, residue,
// evaluated, category, sieve 2, line.
struct SieveRequirementRow
{
    std::string sieve1;
    std::string limit; // "5_LE", "85-99", "100_EQ", "5_"
    std::string name;
    bool draw = true;
    bool residue = false;
    bool evaluate = true; // an empty field reads as evaluated
    std::string category;
    std::string sieve2;
    int line = 0; // 0 (standard) .. 6

    static SieveRequirementRow Parse(const std::string& text);
    std::string Format() const;

    // Editor list columns: "8.0", "4.0 - 8.0"; the limit with one decimal and "  *)" for a
    // residue; the line: the standard line's name, or the line's label ("Linie n") + its name.
    std::string SievesText() const;
    std::string LimitText() const;
    std::string LineText(const std::string& lineNames) const;
    // The label of line 0 ("Standard") to 6 ("Linie 6") in the current language; "" beyond.
    static std::string LineLabel(int line);
};

// The name of a row or a line as stored: trimmed, "|" removed, brackets and braces made
// round, "@", "~" and "$" replaced, so that no stored form is cut by it.
std::string CleanRequirementName(const std::string& name);
