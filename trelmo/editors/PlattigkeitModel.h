#pragma once

#include "trelmo/editors/EditorModel.h"

#include <array>

// Flakiness index of an ordinary aggregate (VA_PLATT, field 23, dialog 547): per size
// fraction the mass Ri and the mass mi passing its bar sieve; FI = sum mi / sum Ri x 100,
// with the mass balance of the test portion M0 against M1 and the discarded masses.
class PlattigkeitModel : public EditorModel
{
public:
    static constexpr int kRows = 13;
    // The size fractions and the slot widths of their bar sieves, as shown.
    static const char* const kFractions[kRows];
    static const char* const kSlots[kRows];

    struct Row
    {
        std::string Mass;    // Ri [g], one decimal
        std::string Passing; // mi [g], one decimal
        std::string Index;   // FLi [%], one decimal
    };

    PlattigkeitModel();

    std::string SampleMass; // M0 [g]
    std::array<Row, kRows> Rows;
    std::string M1, M2;
    std::string Index; // FI [%], no decimals
    std::string Loss;  // [%], one decimal
    std::string Over80, Under4, Discarded;

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    void Accept() override;
    // Field 23 with the requirement, the report line and the discarded masses, the status
    // and statistics value 11.
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return Index; }
    // The dialog keeps its own caption.
    std::string Caption() const override { return std::string(); }

    std::string ReportLine() const;
    const std::string& ValueString() const { return m_valueString; }

private:
    std::string m_stored;
    std::string m_valueString;
};
