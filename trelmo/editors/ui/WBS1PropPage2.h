#pragma once

#include "common/ui/QlPropertyPage.h"

class WbsSizeModel;

// The chart page of the armourstone size distribution (dialog 572): the grading curve of the
// sheet's field text as the data page last wrote it.
class CWBS1PropPage2 : public CqlPropertyPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 572;

    explicit CWBS1PropPage2(const WbsSizeModel& model, QWidget* parent = nullptr);

    bool OnSetActive() override;
};
