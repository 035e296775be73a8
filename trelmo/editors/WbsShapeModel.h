#pragma once

#include <string>

// The stone shape of an armourstone size distribution: length and thickness of up to 220
// stones, the ratio of each and whether it is badly shaped (ratio above 3), and the share of
// badly shaped stones against the requirement of the shape category.
class WbsShapeModel
{
public:
    static constexpr int kStones = 220;
    static constexpr int kCategories = 3; // "LT A", "LT NR", "LT angegeben"

    std::string Length[kStones];    // [cm], one decimal
    std::string Thickness[kStones]; // [cm], one decimal
    std::string Ratio[kStones];     // length / thickness, computed
    std::string Bad[kStones];       // "ja", "nein" or "" (translated), computed
    int Category = 0;               // -1 when the stored index named none
    std::string Requirement;        // bad share allowed [%], no decimals
    int ValidCount = 0;
    int BadCount = 0;
    std::string BadShare; // [%], one decimal
    std::string Verdict;  // "ja", "nein" or ""

    static const char* CategoryText(int category);
    // Whether the requirement is typed (else it is fixed by the category).
    bool RequirementEditable() const { return Category < 0 || Category >= 2; }

    // Parts 3, 5 and 6 of the value string.
    void Load(const std::string& valueText);
    // Evaluates every stone and the share.
    void UpdateSummary();
    // Writes parts 3, 5, 6, 7, 19 and 20; the other parts stay.
    void Save(std::string& valueText);

private:
    void EvaluateStone(int i);
};
