#pragma once

#include "trelmo/editors/ui/ConstituentTableDlg.h"

#include <array>

class CLabel;
class CSollEdit;
class ZusammRecycModel;

// Recycled-composition editor (dialog 561): the material's constituents weighed, their mass
// shares, the floating material per kilogram, and a light per row for its requirement.
class CZusammRecycDlg : public CConstituentTableDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 561;
    enum ControlId { IdTotalMass = 1030, IdTotalShare = 1031 };

    CZusammRecycDlg(ZusammRecycModel& model, QWidget* parent = nullptr);

    // Control ids of row r (1..12).
    static int NameId(int r) { return 1037 + r; }
    static int MassId(int r);
    static int ShareId(int r);
    static int RequirementId(int r) { return 1127 + r; }
    static int LightId(int r);

protected:
    void ToControls() override;
    void ShowEvaluation() override;

private:
    ZusammRecycModel& m_mix;
    std::array<CSollEdit*, 12> m_requirements{};
    std::array<CLabel*, 12> m_lights{};
};
