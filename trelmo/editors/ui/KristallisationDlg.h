#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class CVerdictFaces;
class CVersuch;
class KristallisationModel;
class QComboBox;

// Crystallisation editor of railway ballast (dialog 532): masses before and after per class,
// losses and shares against the fixed limit, and the take-over of the masses before from the
// sieve analysis.
class CKristallisationDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 532;
    enum ControlId {
        IdFaceNotMet = 1359,
        IdFaceMet = 1360,
        IdBefore40 = 1037,
        IdBefore31 = 1007,
        IdBeforeSum = 1008,
        IdAfter40 = 1009,
        IdAfter31 = 1010,
        IdAfterSum = 1011,
        IdLossGrams40 = 1012,
        IdLossPercent40 = 1015,
        IdShareOfSum = 1019,
        IdLimit = 1256,
        IdSalt = 1207,
        IdTakeOver = 1267,
    };

    // The record is read by the take-over only.
    CKristallisationDlg(KristallisationModel& model, const CVersuch& record, QWidget* parent = nullptr);

    CVerdictFaces* Faces() const { return m_faces; }
    void OnTakeOver();

protected:
    void ToControls() override;
    void FromControls() override;
    void ShowEvaluation() override;

private:
    KristallisationModel& m_crystal;
    const CVersuch& m_record;
    CVerdictFaces* m_faces;
    QComboBox* m_salt;
};
