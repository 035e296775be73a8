#pragma once

#include "pordex/SieveRequirementRow.h"

#include <string>
#include <vector>

// The working values of the dialog that edits one sieve requirement row, and its rules: which
// fields are enabled, when OK may be pressed, how typed numbers are cleaned, how the row and
// the line names come out.
class SieveRequirementForm
{
public:
    // The relation list as offered: "<", "<=", ">", ">=", "-", "=".
    static const std::vector<std::string>& Relations();

    // The names offered from the list the settings keep ("|" between them; before the user has
    // typed any, "Überkorn" and "Unterkorn"): each in the window's language, once. The list keeps program words in
    // German; one an older version kept in English is read as its German word.
    static std::vector<std::string> OfferedNames(const std::string& kept);
    // The list to keep after OK: the name chosen first, then the others offered, at most a
    // hundred, program words in German whatever the window's language.
    static std::string KeptNames(const std::string& chosen, const std::vector<std::string>& offered);

    // Opens on a row ("" for a new one) and the definition's line names.
    void Open(const std::string& row, const std::string& lineNames);

    // Relation rule: "=" fixes the value at 100 as passing; the lower value only for "-".
    void SetRelation(int index);
    int Relation() const { return m_relation; }
    bool LowerEnabled() const;
    bool ValueReadOnly() const;
    // Radio rule: no passing/residue choice with a second sieve; no residue for "=".
    bool ResidueChoiceEnabled() const;
    bool PassingChoiceEnabled() const { return sieve2.empty(); }

    // OK rule: a relation, a first sieve, and values within 0..100 (a range rising).
    bool OkEnabled() const;

    // Line change: the shown name is stored for the line left, then the new line's name shown.
    void SetLine(int line);
    int Line() const { return m_line; }
    bool LineNameEnabled() const { return m_line > 0; }

    // OK: false with the message when the second sieve is not larger than the first.
    bool Finish(std::string& row, std::string& lineNames, std::string& error);

    // A sieve typed as "another sieve": "11,2" -> "11.2", "8" -> "8.0", ",5" -> "0.5".
    static std::string CleanSieve(const std::string& text);

    std::string lower;
    std::string value;
    std::string name;
    std::string category;
    std::string sieve1;
    std::string sieve2;
    bool draw = true;
    bool residue = false;
    bool evaluate = true;
    std::string lineName;

private:
    std::string m_lineNames;
    int m_relation = -1;
    int m_line = 0;
};
