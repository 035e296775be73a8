#pragma once

#include "common/ui/QlDialog.h"

// The "Moment bitte!" window (dialog 581) with a running animation, shown around long
// operations. It ends nothing: the operation runs on and hides it.
class CMomentBitteDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 581;
    static constexpr int kTextId = 3000;
    static constexpr int kAnimationId = 1030;

    explicit CMomentBitteDlg(QWidget* parent = nullptr);
    ~CMomentBitteDlg() override;

    // Shows the window without waiting.
    virtual bool Create();

protected:
    bool OnInitDialog() override;
};
