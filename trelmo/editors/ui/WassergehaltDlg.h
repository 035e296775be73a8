#pragma once

#include "trelmo/editors/ui/FieldColumnsDlg.h"

class WassergehaltModel;

// Water-content editor (dialog 556): moist and dry mass in, water content and its verdict out.
class CWassergehaltDlg : public CFieldColumnsDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 556;
    enum ControlId { IdWater = 1259, IdMoist = 1261, IdDry = 1262 };

    CWassergehaltDlg(WassergehaltModel& model, QWidget* parent = nullptr);
};
