/*
 * Reads stone sizes and a requirement from a "|" separated value text, derives ratios and a
 * verdict, and writes them back. Load ends in UpdateSummary, which fixes the requirement, resets
 * the counters and runs EvaluateStone over the stones; that method adds to ValidCount and
 * BadCount, so it is only correct inside this loop. Save evaluates again before it writes.
 */
#include "trelmo/editors/WbsShapeModel.h"

#include "common/NumberText.h"
#include "common/StoredText.h"
#include "common/StringTool.h"

#include <cmath>

namespace {
constexpr int kPartRequirement = 3;
constexpr int kPartLengths = 5;
constexpr int kPartThicknesses = 6;
constexpr int kPartSummary = 7;
constexpr int kPartRatios = 19;
constexpr int kPartVerdicts = 20;

std::string AtList(const std::string* items, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += items[i] + "@";
    return out;
}
} // namespace

const char* WbsShapeModel::CategoryText(int category)
{
    static const char* const kTexts[kCategories] = {"LT A", "LT NR", kTextShapeDeclared.german};
    // The empty text for an index outside the table matters to Save, which passes the -1 of an
    // unknown category here.
    return category >= 0 && category < kCategories ? kTexts[category] : "";
}

void WbsShapeModel::Load(const std::string& valueText)
{
    const std::string lengths = CStringTool::GetField(valueText, '|', kPartLengths);
    const std::string thicknesses = CStringTool::GetField(valueText, '|', kPartThicknesses);
    for (int i = 0; i < kStones; ++i) {
        Length[i] = CStringTool::GetField(lengths, '@', i);
        Thickness[i] = CStringTool::GetField(thicknesses, '@', i);
    }
    const std::string requirement = CStringTool::GetField(valueText, '|', kPartRequirement);
    Requirement = CStringTool::GetField(requirement, '@', 0);
    RoundNumberText(Requirement, 0);
    const std::string index = CStringTool::GetField(requirement, '@', 1);
    // A text without an index counts as category 0; one with an index outside the table becomes -1
    // and keeps its typed requirement.
    Category = index.empty() ? 0 : static_cast<int>(TextToDouble(index));
    if (Category < 0 || Category >= kCategories)
        Category = -1;
    UpdateSummary();
}

void WbsShapeModel::EvaluateStone(int i)
{
    const double length = RoundNumberText(Length[i], 1);
    const double thickness = RoundNumberText(Thickness[i], 1);
    Ratio[i].clear();
    Bad[i].clear();
    // The division comes before the check: zero sizes give infinity or NaN, which the next test
    // rejects, leaving the stone uncounted with empty results.
    const double ratio = length / thickness;
    if (!(length > 0.0 && thickness > 0.0) || !std::isfinite(ratio))
        return;
    ++ValidCount;
    Ratio[i] = FormatDouble(ratio, 1);
    // The unrounded ratio decides: 30.4 / 10.0 = 3.04 is already badly shaped, while exactly 3.0
    // is not.
    if (ratio > 3.0) {
        Bad[i] = kTextWbsYes.Text();
        ++BadCount;
    } else {
        Bad[i] = kTextWbsNo.Text();
    }
}

void WbsShapeModel::UpdateSummary()
{
    // Categories 0 and 1 overwrite whatever was typed or loaded; only the others keep a typed
    // number, rounded and capped at 100.
    if (Category == 0) {
        Requirement = "20";
    } else if (Category == 1) {
        Requirement.clear();
    } else {
        RoundNumberText(Requirement, 0);
        if (!Requirement.empty() && TextToDouble(Requirement) > 100.0)
            Requirement = "100";
    }
    ValidCount = 0;
    BadCount = 0;
    for (int i = 0; i < kStones; ++i)
        EvaluateStone(i);
    // BadCount > 0 implies ValidCount > 0.
    BadShare = BadCount != 0 ? FormatDouble(BadCount * 100.0 / ValidCount, 1) : std::string("0.0");
    // Without a requirement there is no verdict. Otherwise the rounded share is compared and
    // equality passes: 3 bad of 40 give 7.5, met by 20.
    if (Requirement.empty())
        Verdict.clear();
    else if (TextToDouble(Requirement) >= TextToDouble(BadShare))
        Verdict = kTextWbsYes.Text();
    else
        Verdict = kTextWbsNo.Text();
}

void WbsShapeModel::Save(std::string& valueText)
{
    UpdateSummary();
    CStringTool::SetField(valueText, '|', kPartLengths, AtList(Length, kStones));
    CStringTool::SetField(valueText, '|', kPartThicknesses, AtList(Thickness, kStones));
    CStringTool::SetField(valueText, '|', kPartRatios, AtList(Ratio, kStones));
    CStringTool::SetField(valueText, '|', kPartVerdicts, AtList(Bad, kStones));
    const std::string category = CategoryText(Category);
    CStringTool::SetField(valueText, '|', kPartRequirement,
                          Requirement + "@" + std::to_string(Category) + "@" + category + "@");
    std::string summary = category + "@" + std::to_string(ValidCount) + "@" + std::to_string(BadCount) + "@" + BadShare
        + "@" + Requirement + "@";
    if (Verdict.empty())
        summary += "@";
    else
        summary += Verdict == kTextWbsYes.Text() ? "1@" : "0@";
    CStringTool::SetField(valueText, '|', kPartSummary, summary);
}
