#pragma once

#include "common/ui/QlPropertySheet.h"

class CWBS1PropPage1;
class CWBS1PropPage2;
class CWBS1PropPageSt;
class WbsSizeModel;

// The sheet of the armourstone size distribution: data, stone shape and chart. Its pages
// work on the model's copy of the field text; the opener stores it only after OK.
class CWBSDlg01 : public CqlPropertySheet
{
    Q_OBJECT
public:
    explicit CWBSDlg01(WbsSizeModel& model, QWidget* parent = nullptr);

    CWBS1PropPage1* DataPage() const { return m_data; }
    CWBS1PropPageSt* ShapePage() const { return m_shape; }
    CWBS1PropPage2* ChartPage() const { return m_chart; }

protected:
    bool OnInitDialog() override;

private:
    WbsSizeModel& m_model;
    CWBS1PropPage1* m_data;
    CWBS1PropPageSt* m_shape;
    CWBS1PropPage2* m_chart;
};
