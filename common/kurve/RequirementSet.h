#pragma once

#include <string>

// The requirements of one test record: its requirement line (100 ';' fields
// with tokens at fixed positions) and the material definition line with the
// sieve requirement rows and secondary-test entries. A plain value; the rows
// of the material line are read on first use and kept until the next Set.
class RequirementSet
{
public:
    // Stores both lines and forgets what was read from the previous material.
    bool Set(const std::string& requirementLine, const std::string& materialLine);
    void SetAlternative(bool alternative) { m_alternative = alternative; }

    // Point kinds 0..12, 26, 28, 29: the sieve text and the token. True when the
    // token field holds no '#' and the chosen token is not empty. For any other
    // kind the outputs stay as passed and the answer is about the passed token.
    bool GetRequirementWithLabel(int kind, std::string& sieve, std::string& token) const;
    // Single kinds 20..25, 27; other kinds as above.
    bool GetRequirement(int kind, std::string& token) const;
    // n = 0..3: fields 68+3n .. 70+3n; true when a holds a requirement.
    bool GetTripleRequirement(int n, std::string& a, std::string& b, std::string& c) const;
    bool HasTripleRequirements() const;
    // The heading names two alternatives ("A/B"); "0/2" is a size, no alternative.
    bool HasAlternatives() const;

    const std::string& GetSieveList() const { return m_sieveList; }
    // Number of sizes in the sieve list; 0 when it is empty.
    int GetSieveCount() const;
    // The plant-typical grading of the material definition.
    std::string GetWTS() const;

    // The sieve requirement rows ('@' rows of '|' fields).
    const std::string& GetSieveRequirements() const;
    // The legend texts of the requirement lines ('|'-separated).
    const std::string& GetLineTexts() const;
    int GetSieveRowCount() const;
    bool GetSieveRow(int index, std::string& sieve1, std::string& sieve2, std::string& limit, std::string& name,
                     bool& retained, bool& evaluate, std::string& text, int& lineNumber) const;
    std::string FindSecondaryRequirement(const std::string& key) const;

    // Display heading of the requirement line in forms 0, 1 and 3; "" otherwise.
    std::string FormatRequirementText(int kind) const;

    const std::string& GetRequirementLine() const { return m_requirementLine; }
    const std::string& GetMaterialLine() const { return m_materialLine; }
    bool IsAlternative() const { return m_alternative; }

private:
    std::string Field(int index) const;
    void ReadMaterialRows() const;

    mutable std::string m_rows;
    mutable std::string m_lineTexts;
    bool m_alternative = false;
    std::string m_sieveList;
    std::string m_requirementLine;
    std::string m_materialLine;
};
