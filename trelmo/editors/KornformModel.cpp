/*
 * Works out the share of badly shaped grains from two masses and judges it against the record's
 * requirement. Load reads the requirement and the masses, and Recalculate derives the sum, the
 * shares, the evaluation and the status. Accept builds the value string from these results and
 * Store writes it, so the calls have to come in this order.
 */
#include "trelmo/editors/KornformModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/kurve/RequirementSet.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/ShapeTextIds.h"
#include "trelmo/records/ShapeValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

namespace {
constexpr int kShapeRequirement = 20;
} // namespace

KornformModel::KornformModel() : EditorModel("VA_GS_KORNFORM") { }

void KornformModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    RequirementSet requirements;
    requirements.Set(std::string(record.GetField(Fld::MaterialLine)),
                     std::string(record.GetField(Fld::MaterialRecord)));
    std::string token;
    RequirementText = requirements.GetRequirement(kShapeRequirement, token) ? token : std::string();
    // Kept whole because Accept starts from it and replaces only the parts it sets.
    m_stored = std::string(record.GetField(Fld::ParticleShape));
    const PartList parts(m_stored);
    Bad = parts.Get(ShapeRailwayGrain::Bad);
    Good = parts.Get(ShapeRailwayGrain::Good);
}

void KornformModel::Recalculate()
{
    Normalise(Bad, 1);
    Normalise(Good, 1);
    Sum.clear();
    BadShare.clear();
    GoodShare.clear();
    if (!Bad.empty() && !Good.empty()) {
        const double bad = Value(Bad);
        const double good = Value(Good);
        // The sum is shown even when the masses allow no shares.
        Sum = FormatDouble(bad + good, 1);
        // Shares of a sum that is not positive, or of negative masses, mean nothing.
        if (bad >= 0.0 && good >= 0.0 && bad + good > 0.0001) {
            const double share = bad * 100.0 / (bad + good);
            // Extremely large masses can overflow to infinity; the shares then stay empty.
            if (std::isfinite(share)) {
                BadShare = FormatDouble(share, 1);
                // Taken from the rounded bad share so that the two shown add up to 100.0: 50 g bad
                // and 250 g good give 16.7 and 83.3.
                GoodShare = FormatDouble(100.0 - Value(BadShare), 1);
            }
        }
    }
    Evaluation = JudgeShare(RequirementText, BadShare, Status);
}

std::string KornformModel::RequirementShown() const
{
    const std::string display = RequirementDisplay();
    return display.empty() ? "--" : display;
}

void KornformModel::Accept()
{
    PartList parts(m_stored);
    parts.Set(ShapeRailwayGrain::Form, "0");
    parts.Set(ShapeRailwayGrain::BadShare, BadShare);
    parts.Set(ShapeRailwayGrain::Token, RequirementText);
    parts.Set(ShapeRailwayGrain::Display, RequirementDisplay());
    // Empties the parts between the display text and the masses, so that nothing stored there
    // earlier remains beside the new result.
    for (int n = ShapeRailwayGrain::Display + 1; n < ShapeRailwayGrain::Bad; ++n)
        parts.Set(n, std::string());
    parts.Set(ShapeRailwayGrain::Bad, Bad);
    parts.Set(ShapeRailwayGrain::Good, Good);
    m_valueString = parts.Format();
}

void KornformModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::ParticleShape, m_valueString);
    record.SetTestResult(Key(), Status);
    // For other statuses the line is empty, which also clears a report line from an earlier
    // result.
    record.SetFieldPart(Fld::ShapeSettings, ShapeReport::RailwayGrain, ReportLine());
}

std::string KornformModel::Caption() const
{
    return TranslatedText(kTextRailwayShapeCaption, "Kornform    Prüf-Nr.") + ": " + TestNumber;
}

std::string KornformModel::ReportLine() const
{
    if (Status != "8" && Status != "9")
        return std::string();
    return kTextShapeLabel.Text() + "@@" + BadShare + "@" + RequirementDisplay() + "@" + (Status == "8" ? "2" : "1");
}
