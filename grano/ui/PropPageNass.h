#pragma once

#include "grano/ui/SievingPage.h"

class QCheckBox;
class WetSievingModel;

// The washed-sieving page: M1 and M2 around the washing, the masses on the sieves, the sieve
// loss with its warning, the fines and the percentages of M1 with the passings from below.
class CPropPageNass : public CSievingPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 614;

    CPropPageNass(WetSievingModel& model, QWidget* parent = nullptr);

protected:
    bool PullFields() override;
    bool HasPendingInput() const override;
    void ShowResults() override;

private:
    WetSievingModel& m_wet;
    QCheckBox* m_oldMethod;
};
