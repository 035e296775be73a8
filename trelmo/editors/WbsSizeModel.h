#pragma once

#include "common/kurve/WBSCoarseGrading.h"
#include "trelmo/editors/EditorModel.h"
#include "trelmo/editors/WbsShapeModel.h"

#include <string>

// Armourstone size distribution (VA_WBS, record field 26 kind "1"): the masses retained on
// the sieves of a coarse grading, their percentages and the passing judged against the chosen
// class, and the stone shape. The sheet works on a copy of the field's text; only OK stores it.
class WbsSizeModel : public EditorModel
{
public:
    // Rows in the order they are shown: above the largest sieve, the nine sieves, the pan.
    static constexpr int kRows = 11;
    static constexpr int kAbove = 0;
    static constexpr int kPan = 10;
    static constexpr int kClassRows = WBSCoarseGrading::kSieves;
    static constexpr int kClassCount = 5;

    WbsSizeModel();

    std::string ValueText;       // field 26 as the sheet holds it
    std::string OriginalText;    // field 26 as it was loaded
    std::string ClassName;       // one of ClassNameAt(0..4)
    std::string Mass[kRows];     // [kg], one decimal, the only inputs
    std::string Retained[kRows]; // ri [M.-%]
    std::string Cumulative[kRows];
    std::string Passing[kRows];
    std::string Range[kRows]; // requirement of the row
    std::string Label[kRows]; // row labels; those of the first and last row are computed
    bool Enabled[kRows] = {}; // whether the mass can be entered
    std::string Total;
    // The class table: sieve, passing, range, verdict ("ja"/"nein" translated).
    std::string ClassCell[kClassRows][4];
    WbsShapeModel Shape;

    static const char* ClassNameAt(int index);
    static const char* SieveLabel(int row); // "360" .. "22.4" for rows 1..9, else ""
    int ClassTableRows() const;

    void Load(const CVersuch& record) override;
    // Fills the sheet from a field text.
    void LoadText(const std::string& valueText);
    void Recalculate() override;
    void Accept() override { }
    // Writes the data parts into ValueText and sets the status (masses above the class's
    // largest size are dropped first, so the stored results match the stored masses).
    void SaveValueText();
    // Whether OK leaves a text that differs from the stored one.
    bool Changed() const { return ValueText != OriginalText; }
    void Store(CVersuch& record) const override;
    std::string Caption() const override;

private:
    WBSCoarseGrading m_grading;
};
