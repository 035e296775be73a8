#include "trelmo/editors/BallastTakeOver.h"

#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

bool TakeOverBallastMasses(const CVersuch& record, std::string& mass40to50, std::string& mass31to40)
{
    const std::string upper = Trimmed(record.GetFieldPart(Fld::SievingResults, SieveRes::Mass40to50));
    const std::string lower = Trimmed(record.GetFieldPart(Fld::SievingResults, SieveRes::Mass31to40));
    if (upper.empty() || lower.empty())
        return false;
    mass40to50 = upper;
    mass31to40 = lower;
    return true;
}
