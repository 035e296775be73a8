#pragma once

#include "trelmo/editors/ui/MassShareDlg.h"

class KornformModel;

// Particle shape of a railway grain-class material (dialog 528): badly and well shaped
// masses, their sum and shares, the requirement and a face for the verdict.
class CKornformDlg : public CMassShareDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 528;
    enum ControlId { IdBad = 1034, IdGood = 1035, IdBadShare = 1036, IdGoodShare = 1037, IdSum = 1030 };

    CKornformDlg(KornformModel& model, QWidget* parent = nullptr);
};
