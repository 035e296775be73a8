#include "trelmo/editors/OrganUrsprungSDMModel.h"

#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/Versuch.h"

#include <cstdlib>

namespace {
constexpr int kPartColour = 0;
constexpr int kPartComparison = 1;
} // namespace

OrganUrsprungSDMModel::OrganUrsprungSDMModel() : EditorModel("VA_ORGAN") { }

void OrganUrsprungSDMModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    Colour = record.GetFieldPart(Fld::Organic, kPartColour);
    // Empty or foreign parts open with "lighter", as a new test does; an index other than 0 or
    // 1 would otherwise be stored as -1 with an empty conclusion.
    const int index = std::atoi(record.GetFieldPart(Fld::Organic, kPartComparison).c_str());
    Comparison = index == Darker ? Darker : Lighter;
}

void OrganUrsprungSDMModel::Recalculate()
{
    Evaluation = EvalNone;
}

void OrganUrsprungSDMModel::Accept()
{
    Status = "1";
}

std::string OrganUrsprungSDMModel::Conclusion() const
{
    if (Comparison == Darker)
        return kTextOrganicFurtherTest.Text();
    return kTextOrganicHarmless.Text();
}

std::string OrganUrsprungSDMModel::ValueString() const
{
    // A typed "|" would split the field.
    const std::string colour = SafePartText(Colour);
    const std::string sentence = Comparison == Darker ? kTextOrganicDarker.Text() : kTextOrganicLighter.Text();
    return colour + "|" + std::to_string(Comparison) + "|" + kTextOrganicColour.Text() + ": " + colour + "; " + sentence
        + "|" + Conclusion() + "|1";
}

void OrganUrsprungSDMModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::Organic, ValueString());
    // The opener stores "1" whatever the editor says.
    record.SetTestResult(Key(), "1");
    record.SetStatValue(Stat::Organic, SafePartText(Colour));
}

std::string OrganUrsprungSDMModel::ColourEntry(int n)
{
    if (n == 0)
        return kTextColourlessToYellow.Text();
    return kTextReddishToBlack.Text();
}
