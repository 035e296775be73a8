#pragma once

#include <filesystem>
#include <string>

// The target curves of a requirement line: by the line's target-curve key (field 92) from
// the shipped file, or, for a line without one, from the built-in curves chosen by its
// material key (field 8).
class CTargetCurves
{
public:
    enum class Result {
        Found,
        None,       // the line names no curves
        KeyMissing, // the line's key is not in the shipped file: the user is told
    };

    static Result Resolve(const std::string& requirementLine, const std::filesystem::path& programFolder,
                          std::string& curves, std::string& key);
    // "upper|kind|O|lower|kind|U" of the first built-in row whose test the material key
    // passes; "" when none does.
    static std::string BuiltIn(const std::string& materialKey);
};
