#pragma once

#include "trelmo/editors/EditorModel.h"

// Particle shape, simple form (VA_KORNF, field 12 with part 0 "1", dialog 530): one pair of
// masses, badly and well shaped; the bad share is judged against the plain-number limit of
// the material's entry (the limit holds when it is at least the share).
class KornformSDMEinfachModel : public EditorModel
{
public:
    KornformSDMEinfachModel();

    std::string Limit = "--"; // the plain-number limit, "--" when none
    std::string Bad;          // [g], one decimal
    std::string Good;         // [g], one decimal
    std::string Sum;
    std::string BadShare;  // [%]
    std::string GoodShare; // [%]
    bool HasEntry = false; // the material names the test

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // Verdict and status from the shown share; assembles the value string.
    void Accept() override;
    // Field 12, the status, the report line in field 4 part 24 and statistics value 10.
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return BadShare; }
    std::string Caption() const override { return std::string(); }

    std::string LimitDisplay() const { return Limit == "--" ? Limit : "<=" + Limit; }
    // "-1" without limit or share, "1" met, "0" not met.
    std::string Verdict() const;
    std::string ReportLine() const;
    const std::string& ValueString() const { return m_valueString; }

private:
    std::string m_stored;
    std::string m_valueString;
};
