/*
 * Copies two sieved masses out of a record as an all-or-nothing step and reports whether it did
 * so.
 */
#include "trelmo/editors/BallastTakeOver.h"

#include "common/StringTool.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

namespace {

} // namespace

bool TakeOverBallastMasses(const CVersuch& record, std::string& mass40to50, std::string& mass31to40)
{
    const std::string upper =
        CStringTool::Trimmed(record.GetFieldPart(Fld::SievingResults, SieveRes::Mass40to50), " \t");
    const std::string lower =
        CStringTool::Trimmed(record.GetFieldPart(Fld::SievingResults, SieveRes::Mass31to40), " \t");
    // Both parts are trimmed first, so one that holds only blanks or tabs counts as missing.
    if (upper.empty() || lower.empty())
        return false;
    mass40to50 = upper;
    mass31to40 = lower;
    return true;
}
