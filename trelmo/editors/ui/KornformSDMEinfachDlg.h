#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class CVerdictFaces;
class KornformSDMEinfachModel;

// Particle shape, simple form (dialog 530): one pair of masses, their shares and the limit.
class CKornformSDMEinfachDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 530;
    enum ControlId { IdBad = 1239, IdGood = 1241, IdSum = 1243, IdBadShare = 1240, IdGoodShare = 1242, IdLimit = 1244 };

    CKornformSDMEinfachDlg(KornformSDMEinfachModel& model, QWidget* parent = nullptr);
    CVerdictFaces* Faces() const { return m_faces; }

protected:
    void ToControls() override;
    void ShowEvaluation() override;

private:
    KornformSDMEinfachModel& m_shape;
    CVerdictFaces* m_faces;
    std::string m_limit;
};
