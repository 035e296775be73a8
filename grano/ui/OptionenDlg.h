#pragma once

#include "common/ui/QlDialog.h"

class QComboBox;
class QRadioButton;

// The options of the sieve analysis: dry or washed sieving, smooth or polygonal curve and the
// decimals of the passing column. For railway ballast they are only shown.
class COptionenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 545;
    enum ControlId { IdWashed = 1026, IdDry = 1027, IdSmooth = 1028, IdPolygon = 1029, IdDecimals = 1093 };

    // curve 0 smooth, 1 polygon; sieving 0 dry, 1 washed; decimals 0 or 1.
    COptionenDlg(int curve, int sieving, int decimals, bool ballast, QWidget* parent = nullptr);

    int Curve() const;
    int Sieving() const;
    int Decimals() const;

private:
    QRadioButton* m_smooth;
    QRadioButton* m_polygon;
    QRadioButton* m_dry;
    QRadioButton* m_washed;
    QComboBox* m_decimals;
};
