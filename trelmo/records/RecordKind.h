#pragma once

#include <string>

class CVersuch;

// What kind of material a record holds: railway ballast, new ("GS") or recycled ("GSRC"), a
// railway grain mixture of the crushed, round or recycled class ("BK", "RK", "RC"), another
// built-in definition, or a material of the user's own (no kind). The kind chooses the
// record's test-part set, its pages and their sections, so every caller asks this class.
// It is told by what survives when a damaged store lost a line: the material line's key,
// else the material copy's id, else the texts the record kept of them.
class CRecordKind
{
public:
    static CRecordKind Of(const CVersuch& record);

    // The built-in kind and the definition's number; "" and 0 for an own material.
    const std::string& Kind() const { return m_kind; }
    int Number() const { return m_number; }

    // Any built-in definition, also one whose id names no kind.
    bool IsBuiltIn() const { return m_builtIn; }
    bool IsBallast() const { return m_kind == "GS" || m_kind == "GSRC"; }
    bool IsNewBallast() const { return m_kind == "GS"; }
    bool IsRecycledBallast() const { return m_kind == "GSRC"; }
    bool IsGrainMixture() const { return m_kind == "BK" || m_kind == "RK" || m_kind == "RC"; }

private:
    bool m_builtIn = false;
    std::string m_kind;
    int m_number = 0;
};
