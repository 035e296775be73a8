#include "trelmo/records/GradingMarks.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/kurve/RequirementSet.h"
#include "common/kurve/RequirementToken.h"
#include "trelmo/records/BallastTolerance.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <string>
#include <vector>

namespace {

// One requirement row as the values page evaluated and stored it.
struct EvaluatedRow
{
    std::string sieve; // "s1" or "s1-s2"
    std::string measured;
    std::string state; // "2" met, "1" not
};

// The rows of field 4 part 0: "{name: @sieve@measured@limit@state@text}" one after another.
std::vector<EvaluatedRow> StoredRows(const CVersuch& record)
{
    const std::string items = record.GetFieldPart(Fld::ShapeSettings, 0);
    std::vector<EvaluatedRow> rows;
    for (int g = 0;; ++g) {
        const std::string item = CStringTool::GetDelimitedField(items, "{", "}", g);
        if (item.empty())
            break;
        rows.push_back({CStringTool::GetField(item, '@', 1), CStringTool::GetField(item, '@', 2),
                        CStringTool::GetField(item, '@', 4)});
    }
    return rows;
}

std::string SieveMass(const CVersuch& record)
{
    const std::string dry = record.GetFieldPart(Fld::SievingOptions, Sieving::Dry);
    // Dry: the sum of the masses weighed; washed: the dry mass M2 after washing.
    if (dry == "1")
        return record.GetFieldPart(Fld::GradingResults, Grading::SampleMass);
    if (dry == "0")
        return record.GetFieldPart(Fld::SievingOptions, Sieving::WashedAfter);
    return std::string();
}

// The ballast notes as the values page decides them, its measured values and verdicts read from
// the stored rows; nothing when those rows do not match the material's requirement rows.
void RebuildRailwayNotes(CVersuch& record)
{
    // Without passings the values page evaluated nothing and wrote no note.
    if (record.GetFieldPart(Fld::GradingResults, Grading::Passings).empty())
        return;
    RequirementSet requirements;
    if (!requirements.Set(std::string(record.GetField(Fld::MaterialLine)),
                          std::string(record.GetField(Fld::MaterialRecord))))
        return;
    requirements.SetAlternative(record.GetFieldPart(Fld::Basic, Basic::InspectionKind) == "2");
    const std::vector<EvaluatedRow> stored = StoredRows(record);
    const bool railway = record.IsRailwayMaterial();
    const bool dry = record.GetFieldPart(Fld::SievingOptions, Sieving::Dry) == "1";
    // The U value's row is judged in the status only.
    bool notMet = record.GetTestList().find("[VA_SIEBL:9]") != std::string::npos;
    BallastTolerance tolerance;
    std::string undersize;
    std::size_t k = 0;
    for (int i = 0; i < requirements.GetSieveRowCount(); ++i) {
        std::string s1, s2, limit, name, text;
        bool retained = false, evaluate = false;
        int line = 0;
        if (!requirements.GetSieveRow(i, s1, s2, limit, name, retained, evaluate, text, line) || !evaluate)
            continue;
        if (k >= stored.size() || stored[k].sieve != (s2.empty() ? s1 : s1 + "-" + s2))
            return;
        const EvaluatedRow& row = stored[k++];
        notMet |= row.state != "2";
        if (!railway || !s2.empty())
            continue;
        const double x1 = TextToDouble(s1);
        if (x1 == 0.5) {
            undersize = BallastTolerance::Undersize(limit, TextToDouble(row.measured), dry) ? "1" : "0";
        } else if (BallastTolerance::Covers(x1)) {
            // Read at start-up, where no message may be shown: an inverted range is never met.
            const bool own = !row.measured.empty() && !IsInvertedRange(limit) && IsRequirementMet(limit, row.measured);
            tolerance.Take(x1, own, row.measured);
        }
    }
    if (k != stored.size())
        return;
    // The standard the tolerance belongs to is a material text of the lost field: read as the
    // list texts rebuild it, on a copy, so that a reader that keeps the list texts keeps them.
    CVersuch withStandard = record;
    withStandard.UpdateListTexts();
    const bool holds = tolerance.Holds(withStandard.IsNormEN13450(), notMet);
    record.SetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance, holds ? "1" : "0");
    if (!undersize.empty())
        record.SetFieldPart(Fld::MaterialTexts, Marks::Undersize, undersize);
}

} // namespace

void GradingMarks::Rebuild(CVersuch& record)
{
    const std::string mass = SieveMass(record);
    if (!mass.empty())
        record.SetFieldPart(Fld::MaterialTexts, Marks::SieveMass, mass);
    RebuildRailwayNotes(record);
}
