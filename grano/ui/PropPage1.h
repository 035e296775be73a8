#pragma once

#include "grano/ui/SievingPage.h"

class DrySievingModel;

// The dry-sieving page: sample mass, masses retained on each sieve, and what follows from
// them: percentages, passings, mass after sieving and the sieve loss.
class CPropPage1 : public CSievingPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 551;

    CPropPage1(DrySievingModel& model, QWidget* parent = nullptr);

protected:
    bool PullFields() override;
    void ShowResults() override;

private:
    DrySievingModel& m_dry;
};
