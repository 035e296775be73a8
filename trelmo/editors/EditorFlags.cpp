/*
 * Translates verdicts into the codes that the editors store and print. EvaluateResult compares a
 * result with its requirement token, StatusFromEvaluation turns the outcome into a test status,
 * and the remaining helpers derive marks and texts from either one. Callers must pass the right
 * kind, since a status and an evaluation use different numbers.
 */
#include "trelmo/editors/EditorFlags.h"

#include "common/StringTool.h"
#include "common/kurve/RequirementToken.h"

namespace {

// Blanks, tabs and line ends leave a result empty; a vertical tab or form feed does not.
const char kBlanks[] = " \t\r\n";

void ReplaceDWithR(std::string& token)
{
    for (size_t at = token.find("_D"); at != std::string::npos; at = token.find("_D", at + 2))
        token[at + 1] = 'R';
}

} // namespace

std::string StatusFromEvaluation(int evaluation, const std::string& mainResult)
{
    return StatusFromEvaluation(evaluation, !CStringTool::Trimmed(mainResult, kBlanks).empty());
}

std::string StatusFromEvaluation(int evaluation, bool done)
{
    // A test that is not done gets "0" even if its evaluation says met or not met.
    if (!done)
        return "0";
    if (evaluation == EvalMet)
        return "8";
    if (evaluation == EvalNotMet)
        return "9";
    return "1";
}

std::string ReportLineMark(const std::string& status)
{
    // The digits run opposite to EvaluationMark: met is "2" here but "1" there.
    if (status == "8")
        return "2";
    if (status == "9")
        return "1";
    if (status == "1")
        return " ";
    return std::string();
}

std::string BuildReportLine(const std::string& label, const std::string& value, const std::string& requirementDisplay,
                            const std::string& status)
{
    if (status != "1" && status != "8" && status != "9")
        return std::string();
    return label + "@@" + value + "@" + requirementDisplay + "@" + ReportLineMark(status);
}

std::string StatValueText(const std::string& value, const std::string& status)
{
    return status == "9" ? value + "_*" : value;
}

std::string EvaluationMark(const std::string& status)
{
    if (status == "8")
        return "1";
    if (status == "9")
        return "2";
    return "0";
}

std::string StateText(int evaluation)
{
    if (evaluation == EvalMet)
        return "1";
    if (evaluation == EvalNotMet)
        return "2";
    return "0";
}

int EvaluateResult(const std::string& token, const std::string& result)
{
    if (token.empty())
        return EvalNone;
    // Empty results are settled before the comparison, so EvaluateRequirement is called only with
    // text in the result.
    if (CStringTool::Trimmed(result, kBlanks).empty())
        return StatesLimit(token) ? EvalNotMet : EvalNone;
    switch (EvaluateRequirement(token, result)) {
    case RequirementMet:
        return EvalMet;
    case RequirementNotMet:
        return EvalNotMet;
    default:
        return EvalNone;
    }
}

int JudgeShare(std::string& token, const std::string& share, std::string& status)
{
    if (share.empty()) {
        status = StatusFromEvaluation(EvalNone, false);
        return EvalNone;
    }
    // Runs only once a share exists; without one the token keeps its "_D". The replacement must
    // precede the evaluation so that the verdict and the stored token state the same basis.
    ReplaceDWithR(token);
    const int evaluation = EvaluateResult(token, share);
    status = StatusFromEvaluation(evaluation, true);
    return evaluation;
}
