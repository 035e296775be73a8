#pragma once

#include "trelmo/editors/ui/ConstituentTableDlg.h"

class CVerdictFaces;
class ReinheitGSModel;

// Ballast-purity editor (dialog 598): 14 constituents with masses, their shares of the sample
// mass, the total share against the material's limit; OK notes a named row without a mass.
class CReinheitGSDlg : public CConstituentTableDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 598;
    enum ControlId {
        IdFaceNotMet = 1359,
        IdFaceMet = 1360,
        IdTotalMass = 1080,
        IdTotalShare = 1081,
        IdRequirement = 1228
    };

    CReinheitGSDlg(ReinheitGSModel& model, QWidget* parent = nullptr);

    // Control ids of row r (1..14).
    static int NameId(int r) { return 1037 + r; }
    static int MassId(int r) { return r == 1 ? 1052 : 1054 + 2 * (r - 2); }
    static int ShareId(int r) { return 1053 + 2 * (r - 1); }

    CVerdictFaces* Faces() const { return m_faces; }

protected:
    void OnOK() override;
    void ShowEvaluation() override;

private:
    ReinheitGSModel& m_purity;
    CVerdictFaces* m_faces;
    std::string m_requirementShown;
};
