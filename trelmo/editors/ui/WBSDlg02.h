#pragma once

#include "common/ui/QlPropertySheet.h"

class CWBS2PropPage1;
class CWBS2PropPage2;
class WbsMassModel;

// The sheet of the armourstone mass distribution: data and chart. Its pages work on the
// model's copy of the field text; the opener stores it only after OK.
class CWBSDlg02 : public CqlPropertySheet
{
    Q_OBJECT
public:
    explicit CWBSDlg02(WbsMassModel& model, QWidget* parent = nullptr);

    CWBS2PropPage1* DataPage() const { return m_data; }
    CWBS2PropPage2* ChartPage() const { return m_chart; }

protected:
    bool OnInitDialog() override;

private:
    WbsMassModel& m_model;
    CWBS2PropPage1* m_data;
    CWBS2PropPage2* m_chart;
};
