#pragma once

#include "trelmo/editors/EditorModel.h"

// Particle shape of a railway grain-class material that is not ballast (VA_GS_KORNFORM,
// field 12, dialog 528): the share of badly shaped grains from the masses of badly and well
// shaped grains, judged against requirement 20 of the record's requirement line.
class KornformModel : public EditorModel
{
public:
    KornformModel();

    std::string Bad;  // [g], one decimal
    std::string Good; // [g], one decimal
    std::string BadShare;
    std::string GoodShare;
    std::string Sum;

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // The status stays as the last recalculation left it; OK assembles the value string.
    void Accept() override;
    // Field 12, the status and the report line in field 4 part 2.
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return BadShare; }
    // "--" without a requirement.
    std::string RequirementShown() const override;
    std::string Caption() const override;

    // "Kornform:@@share@requirement@mark" for the statuses "8" and "9"; "" otherwise.
    std::string ReportLine() const;
    const std::string& ValueString() const { return m_valueString; }

private:
    std::string m_stored;
    std::string m_valueString;
};
