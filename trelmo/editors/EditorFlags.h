#pragma once

#include <string>

// The marks and short texts that the editors and their openers write for a verdict. Each
// stored format has its own encoding; they must not be mixed up.

// Evaluation of a result against its requirement.
enum EditorEvaluation : int { EvalNone = 0, EvalMet = 1, EvalNotMet = 2 };

// Test status of the common editor: "1" without verdict, "8" met, "9" not met; "0" when the
// main result is empty (after trimming), whatever the evaluation.
std::string StatusFromEvaluation(int evaluation, const std::string& mainResult);
// The same for an editor that decides itself whether its test is done.
std::string StatusFromEvaluation(int evaluation, bool done);
// A text would otherwise pick the bool overload.
inline std::string StatusFromEvaluation(int evaluation, const char* mainResult)
{
    return StatusFromEvaluation(evaluation, std::string(mainResult));
}

// Mark at the end of a report line: "2" for status "8", "1" for "9", " " for "1", "" else.
std::string ReportLineMark(const std::string& status);

// "label@@value@requirement@mark" for the statuses "1", "8" and "9"; "" for any other.
std::string BuildReportLine(const std::string& label, const std::string& value, const std::string& requirementDisplay,
                            const std::string& status);

// A statistics value: the value, followed by "_*" when the status is "9".
std::string StatValueText(const std::string& value, const std::string& status);

// Evaluation part of the ballast value strings: "1" for status "8", "2" for "9", "0" else.
std::string EvaluationMark(const std::string& status);

// Row and mean states of stone tables: "1" met, "2" not met, "0" not evaluated.
std::string StateText(int evaluation);

// Judges a result against a token. No token: no verdict. An empty result against a token
// that states a limit counts as not met (red while the editor is open; OK then gives status
// "0"). A token that states no limit gives no verdict, so a bare number never fails a result,
// an empty one included.
int EvaluateResult(const std::string& token, const std::string& result);

// The status of a share decided while the editor is open: "0" without a share, "1" without a
// requirement, else "8" or "9". The token's "_D" becomes "_R" on the way, and is stored so:
// it states the basis the share was judged on. Returns the evaluation.
int JudgeShare(std::string& token, const std::string& share, std::string& status);
