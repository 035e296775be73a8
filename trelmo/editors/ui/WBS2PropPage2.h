#pragma once

#include "common/ui/QlPropertyPage.h"

class WbsMassModel;

// The chart page of the armourstone mass distribution (dialog 563): the mass distribution of the
// sheet's field text as the data page last wrote it.
class CWBS2PropPage2 : public CqlPropertyPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 563;

    explicit CWBS2PropPage2(const WbsMassModel& model, QWidget* parent = nullptr);

    bool OnSetActive() override;
};
