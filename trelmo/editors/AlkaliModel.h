#pragma once

#include "trelmo/editors/EditorModel.h"

#include <array>
#include <string>

// Alkali-sensitive constituents (VA_ALKALI, record field 24 as a key:value map): per grain
// class the masses of insensitive constituents, flint and opaline sandstone, the flint density
// and the sodium-hydroxide test; each grain class is put into E I / E II / E III for opaline
// sandstone ("-O") and for opaline sandstone and flint ("-OF"), the worst class counts and is
// compared with the classes the material requires.
class AlkaliModel : public EditorModel
{
public:
    static constexpr int kColumns = 6; // 1/2, 2/4, 4/8, 8/16, 16/32, >32 mm
    static constexpr int kRows = 21;
    static constexpr int kClasses = 8; // "Summe", then < 1 to >32 mm
    static constexpr int kLines = 6;   // E I-O, E II-O, E III-O, E I-OF, E II-OF, E III-OF
    static constexpr int kListCells = 54;

    AlkaliModel();

    std::array<std::array<std::string, kRows>, kColumns> Cells;   // "M%d%02d"
    std::array<std::string, kClasses> Classes;                    // "A%d" [g]
    std::array<std::string, kClasses> Shares;                     // "AP%d" [%]
    std::array<std::array<std::string, kLines>, kColumns> Matrix; // "B%d%d", "X" or ""
    std::array<std::array<bool, kRows>, kColumns> Missing{};      // inputs drawn orange
    std::string ClassO;                                           // "E_O"
    std::string ClassOF;                                          // "E_OF"
    std::string GroupLow;                                         // "KG1"
    std::string GroupHigh;                                        // "KG2"
    int RequiredO = 0;                                            // required class number, 0 none, 3 E I .. 1 E III
    int RequiredOF = 0;
    int OverallO = 0;
    int OverallOF = 0;

    // Rows 0..20 that the user types into.
    static bool IsInputRow(int row);
    // Columns 1/2 and 2/4 show only the sodium-hydroxide test (rows 13-16).
    static bool IsShown(int column, int row);
    // The n-th cell of the copy/paste and marking list: column and row.
    static std::pair<int, int> ListCell(int n);
    // "E III-O" / "E II-OF" ... for a class number; "" for 0.
    static std::string ClassText(int number, bool withFlint);

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string Caption() const override;

    // Reads the stored map; the grain-class masses are not taken from it.
    void SetMapText(const std::string& text);
    // The map as stored: "key:value|" for every non-empty value, keys in sorted order.
    std::string MapText() const;
    // Parts 1 and 2 of the secondary-test entry: required class numbers.
    void SetRequirementEntry(const std::string& entry);
    // Seven masses "<1;1/2;...;>32" from the sieve analysis into A1..A7.
    void SetGrainClassMasses(const std::string& list);
    // The texts of the 54 list cells, each followed by a tab; and back.
    std::string CopyText() const;
    void Paste(const std::string& text);

private:
    void RecalculateClasses();
    void RecalculateColumn(int column);
    void Classify();
};
