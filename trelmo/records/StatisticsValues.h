#pragma once

#include <string>
#include <vector>

class CVersuch;

// The texts of one test in a statistics file: the merged sieve tower of all tests, the
// grading columns over it and the whole "VERSUCH" value of six groups in braces.
class CStatisticsValues
{
public:
    // The distinct size texts of all towers (each up to its first empty size), ascending by
    // value, joined by ";". "2" and "2.0" stay two sizes.
    static std::string MergeSieveTowers(const std::vector<std::string>& towers);

    // The grading columns (group 1): per size of the merged tower the record's passing value
    // at that size, "_*" after it when the size is marked; empty for a size the record's
    // tower lacks.
    static std::string FormatSieveLineValues(const std::string& mergedTower, const std::string& tower,
                                             const std::string& passings, const std::string& markedSizes);

    // The marked sizes the record's grading requirements give (each followed by ";"); used
    // when the record has stored none itself.
    static std::string CollectMarkedSieveSizes(const CVersuch& record);

    // The "VERSUCH" value of one record over the merged tower.
    static std::string FormatStatisticsTestValues(const CVersuch& record, const std::string& mergedTower);

    // "yyyymmdd..." as "dd.mm.yyyy"; a text of fewer than 8 characters comes back unchanged.
    static std::string FormatDotDate(const std::string& date);

    // The text between the first "{" and the following "}" of every group, in order.
    static std::vector<std::string> Groups(const std::string& value);
};
