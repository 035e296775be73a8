#pragma once

#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/EditorModel.h"

#include <array>
#include <string>
#include <vector>

// Crushed and broken surfaces (VA_BRUCH, record field 20, statistics value 13): per grain
// class the masses of totally crushed, partly crushed, other and totally rounded grains; the
// shares of each category, evaluated in five blocks against the material's requirements.
// Three calculation modes: 0 the old method, 1 one grain class, 2 several grain classes.
class BruchflaechigkeitModel : public EditorModel
{
public:
    static constexpr int kRows = 10;
    static constexpr int kBlocks = 5; // > 50 %, Ctc, Cc, Co, Ctr

    struct Row
    {
        std::string M1, Mtc, Mpc, Mop, Mtr, Einwaage;               // inputs [g]
        std::string PctTc, PctPc, PctOp, PctTr, C10, C50, MXX, Dev; // results
        bool DeviationOut = false;
    };
    struct Block
    {
        std::string Requirement;
        std::string Result;
        int Evaluation = EvalNone;
    };
    BruchflaechigkeitModel();

    int Mode = 1;
    int DefaultMode = 1;                // mode of a new test: the settings value plus 1
    std::vector<std::string> ClassList; // the material's grain classes, at most ten
    std::string ChosenClass;            // mode 1
    std::array<Row, kRows> Rows;
    std::string TotM1, TotMtc, TotMpc, TotMop, TotMtr, TotMXX, TotEinwaage;
    std::string Ctc, Cc, Co, Ctr, C10, C50;
    std::array<Block, kBlocks> Blocks;
    bool DeviationWarning = false;
    int Overall = -1; // 2 a block not met, 1 one met, -1 none evaluated

    int RowCount() const;
    void Load(const CVersuch& record) override;
    void Recalculate() override;
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string Caption() const override;

    // Record field 20 as OK writes it, over the old text (parts it does not own stay).
    std::string FieldText(const std::string& old) const;
    // Statistics value 13.
    std::string StatValue() const;
    // Requirement entry of the material: parts 1, 2, 5, 6, 7 and the class list (part 4).
    void SetRequirementEntry(const std::string& entry);
    // Empties what mode 1 disables; true when any of it held text.
    bool HasInputsBeyondFirstRow() const;
    void ClearForOneClass();
};
