#include "trelmo/editors/Laenger100Model.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

Laenger100Model::Laenger100Model(std::string key) : EditorModel(std::move(key)) { }

void Laenger100Model::Load(const CVersuch& record)
{
    TestNumber = record.GetFieldPart(Fld::Basic, Basic::TestNumber);
    SampleMass = record.GetFieldPart(Fld::MaterialTexts, Marks::SieveMass);
    // The requirement always comes from the material; the stored one is not read back.
    RequirementText = MaterialRequirement(record, Key());
    Mass = record.GetFieldPart(Fld::Over100mm, Over100Part::Mass);
}

void Laenger100Model::Recalculate()
{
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
    record.SetFieldRaw(Fld::Over100mm, ValueString());
    record.SetTestResult(Key(), Status);
}

std::string Laenger100Model::Caption() const
{
    return TranslatedText(kTextOver100Caption, "Körner länger 100 mm    Prüf-Nr.: ") + TestNumber;
}
