#include "trelmo/editors/Laenger100Model.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

Laenger100Model::Laenger100Model(std::string key) : EditorModel(std::move(key)) { }

void Laenger100Model::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    SampleMass = record.GetFieldPart(Fld::MaterialTexts, Marks::SieveMass);
    // The requirement always comes from the material; the stored one is not read back.
    RequirementText = MaterialRequirement(record, Key());
    Mass = record.GetFieldPart(Fld::Over100mm, Over100Part::Mass);
    m_stored = std::string(record.GetField(Fld::Over100mm));
    m_loadedMass = Mass;
    Normalise(m_loadedMass, 1);
}

bool Laenger100Model::KeepsStoredResult() const
{
    std::string mass = Mass;
    Normalise(mass, 1);
    const bool sample = !SampleMass.empty() && Value(SampleMass) > 0.0;
    return !sample && !PartList(m_stored).Get(Over100Part::Share).empty() && mass == m_loadedMass;
}

void Laenger100Model::Recalculate()
{
    if (KeepsStoredResult()) {
        Normalise(Mass, 1);
        const PartList parts(m_stored);
        Share = parts.Get(Over100Part::Share);
        const std::string mark = parts.Get(Over100Part::Evaluation);
        Status = mark == "1" ? "8" : mark == "2" ? "9" : "1";
        Evaluation = mark == "1" ? EvalMet : mark == "2" ? EvalNotMet : EvalNone;
        return;
    }
    Normalise(Mass, 1);
    Share.clear();
    const double mass = Value(Mass);
    const double sample = Value(SampleMass);
    // A sample mass of zero (or one that is no number) gives no share, as a missing one does;
    // a negative mass is a typing error, not a share.
    if (!Mass.empty() && !SampleMass.empty() && sample > 0.0 && mass >= 0.0) {
        const double share = mass * 100.0 / sample;
        if (std::isfinite(share))
            Share = FormatDouble(share, 1);
    }
    Evaluation = JudgeShare(RequirementText, Share, Status);
}

std::string Laenger100Model::ValueString() const
{
    return Share + "|" + RequirementText + "|" + RequirementDisplay() + "|" + EvaluationMark(Status) + "|||||||" + Mass;
}

void Laenger100Model::Store(CVersuch& record) const
{
    // OK without a change never changes a stored result, even when the sample mass was lost.
    if (KeepsStoredResult())
        return;
    record.SetFieldRaw(Fld::Over100mm, ValueString());
    record.SetTestResult(Key(), Status);
}

std::string Laenger100Model::Caption() const
{
    return TranslatedText(kTextOver100Caption, "Körner länger 100 mm    Prüf-Nr.: ") + TestNumber;
}
