#pragma once

#include "trelmo/editors/ui/MassShareDlg.h"

class KornformSDMEinfachModel;

// Particle shape, simple form (dialog 530): one pair of masses, their shares and the limit.
class CKornformSDMEinfachDlg : public CMassShareDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 530;
    enum ControlId { IdBad = 1239, IdGood = 1241, IdSum = 1243, IdBadShare = 1240, IdGoodShare = 1242, IdLimit = 1244 };

    CKornformSDMEinfachDlg(KornformSDMEinfachModel& model, QWidget* parent = nullptr);

protected:
    void ToControls() override;

private:
    KornformSDMEinfachModel& m_shape;
    std::string m_limit;
};
