#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class CVerdictFaces;
class KornformModel;

// Particle shape of a railway grain-class material (dialog 528): badly and well shaped
// masses, their sum and shares, the requirement and a face for the verdict.
class CKornformDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 528;
    enum ControlId { IdBad = 1034, IdGood = 1035, IdBadShare = 1036, IdGoodShare = 1037, IdSum = 1030 };

    CKornformDlg(KornformModel& model, QWidget* parent = nullptr);
    CVerdictFaces* Faces() const { return m_faces; }

protected:
    void ShowEvaluation() override;

private:
    KornformModel& m_shape;
    CVerdictFaces* m_faces;
};
