/*
 * Answers questions about a record straight from its field texts; nothing is cached, so each call
 * sees the fields as they stand.
 */
#include "trelmo/records/Versuch.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

std::string CVersuch::GetTestTypeText() const
{
    // The list texts cached this same part while the copy existed.
    if (MaterialCopyLost())
        return GetFieldPart(Fld::ListTexts, ListCol::TestKind);
    return GetFieldGroupPart(Fld::MaterialRecord, MatGroup::Specs, 2);
}

bool CVersuch::HasBallastSieveTolerance() const
{
    return GetFieldPart(Fld::MaterialTexts, 9) == "1";
}

bool CVersuch::IsToleratedBallastPassing(const std::string& sieve, const std::string& passing) const
{
    if (!HasBallastSieveTolerance())
        return false;
    const double size = ParseDouble(sieve);
    // 99.0 itself fails, 99.1 passes.
    return (size == 50.0 || size == 63.0) && ParseDouble(passing) > 99.0;
}

void CVersuch::GetCrushedFacesFractions(int& first, int& count) const
{
    first = 0;
    count = 0;
    for (int i = 0; i < 10; ++i) {
        if (CStringTool::GetField(GetFieldPart(Fld::Crushed, 20 + i), '@', 1).empty())
            continue;
        if (count == 0)
            first = i;
        // Gaps are not marked: with only parts 20 and 22 filled, first is 0 and count 2.
        ++count;
    }
}

bool CVersuch::IsWashedSieving() const
{
    const std::string setup = GetFieldPart(Fld::GradingResults, 0);
    // Any other setup counts as not washed.
    return (setup == "0" && GetFieldPart(Fld::SievingOptions, 2) == "0")
        || (setup == "1" && GetFieldPart(Fld::SievingData, 2) == "0");
}
