/*
 * Turns two pairs of readings into whole-number ratios and a mean, then judges the mean against
 * the material's limit and, if that is met, against a suitability value. Load takes the limit and
 * suitability value from the record's secondary test entry and the readings from the field's
 * parts. Recalculate derives results, warning and status together; Store writes them as they
 * stand, so it needs a recalculation after every change of input.
 */
#include "trelmo/editors/SandEqModel.h"

#include "common/NumberText.h"
#include "common/kurve/RequirementToken.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/Versuch.h"

#include <cmath>
#include <cstdio>

namespace {
// The part tables are indexed by specimen: the first uses parts 0 to 2, the second parts 4 to 6.
constexpr int kPartH1[2] = {0, 4};
constexpr int kPartH2[2] = {1, 5};
constexpr int kPartResult[2] = {2, 6};
constexpr int kPartMean = 8;
constexpr int kPartRequirement = 9;
constexpr int kPartSuitability = 10;
constexpr int kPartVerdict = 11;
constexpr double kSuitabilityTolerance = 15.0;
} // namespace

SandEqModel::SandEqModel() : EditorModel("VA_SANDEQ") { }

void SandEqModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    // The requirement is read from the material every time; the stored one is only printed.
    const PartList entry(record.FindSecondaryTestEntry(Key()));
    Suffix = entry.Get(1);
    Limit = entry.Get(2);
    SuitabilityValue = entry.Get(3);
    SuitabilityDate = entry.Get(4);
    // The number comes first and the comparison after it, so 60 with "_GE" becomes "60_GE".
    RequirementText = Limit + Suffix;
    for (int s = 0; s < 2; ++s) {
        H1[s] = record.GetFieldPart(Fld::SandEquivalent, kPartH1[s]);
        H2[s] = record.GetFieldPart(Fld::SandEquivalent, kPartH2[s]);
    }
}

std::string SandEqModel::ComparisonText() const
{
    static const struct
    {
        const char* suffix;
        const char* text;
    } kComparisons[] = {{"_LE", "<="}, {"_LT", "<"}, {"_GE", ">="}, {"_GT", ">"}};
    for (const auto& c : kComparisons) {
        // Only the first three characters are compared, so a longer suffix still matches. An
        // unknown or empty one gives an empty text, which Recalculate takes as no limit.
        if (Suffix.compare(0, 3, c.suffix) == 0)
            return c.text;
    }
    return std::string();
}

bool SandEqModel::SuitabilityDateParts(int& day, int& month, int& year) const
{
    // All three numbers must be readable, and only the year is checked further, for zero. When
    // this fails, some of the outputs may already be overwritten, so callers must not use them.
    if (std::sscanf(SuitabilityDate.c_str(), "%d.%d.%d", &day, &month, &year) != 3)
        return false;
    return year != 0;
}

void SandEqModel::Recalculate()
{
    double sum = 0.0;
    int count = 0;
    for (int s = 0; s < 2; ++s) {
        Normalise(H1[s], 1);
        Normalise(H2[s], 1);
        Result[s].clear();
        const double h1 = Value(H1[s]);
        // A specimen counts only with a positive H1 and a given H2; otherwise its result stays
        // empty and the mean rests on the other one.
        if (h1 > 0.0 && !H2[s].empty()) {
            const double ratio = Value(H2[s]) / h1 * 100.0;
            if (std::isfinite(ratio)) {
                Result[s] = FormatDouble(ratio, 0);
                // The mean is built from the rounded results: 70.4 and 72.4 count as 70 and 72 and
                // give 71.
                sum += Value(Result[s]);
                ++count;
            }
        }
    }
    Mean.clear();
    Warning = false;
    Evaluation = EvalNone;
    if (count > 0) {
        Mean = FormatDouble(sum / count, 0);
        // A material without a limit gives no verdict rather than a failed test.
        const int judged = ComparisonText().empty() ? RequirementNone : EvaluateRequirement(RequirementText, Mean);
        if (judged == RequirementMet) {
            const double suitability = Value(SuitabilityValue);
            // With a suitability value of 75 the mean must reach 60. A value of 15 or less, or
            // none at all, cannot pass, so a met limit then ends with the warning and status "7".
            if (suitability > kSuitabilityTolerance && Value(Mean) >= suitability - kSuitabilityTolerance) {
                Evaluation = EvalMet;
            } else {
                Evaluation = EvalMetSuitabilityFailed;
                Warning = true;
            }
        } else if (judged != RequirementNone) {
            Evaluation = EvalNotMet;
        }
    }
    // Nothing measured is not done ("1" would print the part as done); a met limit whose
    // suitability value fails has a status of its own.
    Status = Evaluation == EvalMetSuitabilityFailed ? "7" : StatusFromEvaluation(Evaluation, count > 0);
}

void SandEqModel::Store(CVersuch& record) const
{
    // Part by part over the old content: parts 3 and 7 belong to others.
    for (int s = 0; s < 2; ++s) {
        record.SetFieldPart(Fld::SandEquivalent, kPartH1[s], H1[s]);
        record.SetFieldPart(Fld::SandEquivalent, kPartH2[s], H2[s]);
        record.SetFieldPart(Fld::SandEquivalent, kPartResult[s], Result[s]);
    }
    record.SetFieldPart(Fld::SandEquivalent, kPartMean, Mean);
    // Written for reading, such as ">= 60", unlike the token in RequirementText.
    record.SetFieldPart(Fld::SandEquivalent, kPartRequirement, ComparisonText() + " " + Limit);
    record.SetFieldPart(Fld::SandEquivalent, kPartSuitability, SuitabilityValue);
    // A failed suitability value is stored as "Nein" just like a missed limit; only the status
    // tells them apart. Without an evaluation the part is emptied.
    std::string verdict;
    if (Evaluation == EvalMet)
        verdict = "Ja";
    else if (Evaluation == EvalNotMet || Evaluation == EvalMetSuitabilityFailed)
        verdict = "Nein";
    record.SetFieldPart(Fld::SandEquivalent, kPartVerdict, verdict);
    record.SetTestResult(Key(), Status);
}
