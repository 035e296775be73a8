/*
 * Supplies the shared behaviour of the editors: number handling, the comparison with the
 * requirement and the default step from evaluation to status. Derived classes call Evaluate from
 * Recalculate, and Accept then uses the evaluation left there.
 */
#include "trelmo/editors/EditorModel.h"

#include "common/NumberText.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/Versuch.h"

EditorModel::EditorModel(std::string key) : m_key(std::move(key)) { }

EditorModel::~EditorModel() = default;

void EditorModel::Accept()
{
    // An empty main result gives "0" whatever the evaluation says.
    Status = StatusFromEvaluation(Evaluation, MainResult());
}

std::string EditorModel::RequirementDisplay() const
{
    return FormatRequirementValue(RequirementText, 1);
}

void EditorModel::Evaluate(const std::string& result)
{
    Evaluation = EvaluateResult(RequirementText, result);
}

void EditorModel::Normalise(std::string& text, int decimals)
{
    RoundNumberText(text, decimals);
}

double EditorModel::Value(const std::string& text)
{
    return ParseDouble(text);
}

std::string EditorModel::MaterialRequirement(const CVersuch& record, const std::string& key)
{
    return PartList(record.FindSecondaryTestEntry(key)).Get(1);
}
