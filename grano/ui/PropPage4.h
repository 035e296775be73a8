#pragma once

#include "common/ui/QlPropertyPage.h"

class CKennwerteListCtrl;
class CSmileyListCtrl;
class QLabel;
class ValuesPageModel;

// The page of characteristic values and requirements: the values with their print choice,
// the evaluated requirement rows, the footnotes of railway ballast and the print options.
class CPropPage4 : public CqlPropertyPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 584;
    enum ControlId { IdRequirements = 101, IdPrintOptions = 1086, IdNote1 = 1089, IdNote2 = 1090, IdValues = 1587 };

    CPropPage4(ValuesPageModel& model, QWidget* parent = nullptr);

    CKennwerteListCtrl* Values() const { return m_values; }
    CSmileyListCtrl* Requirements() const { return m_requirements; }
    void Refresh();

signals:
    // The print choice changed: both sieving pages compute again.
    void PrintKeysChanged();

protected:
    bool OnInitDialog() override;

private:
    void OnPrintOptions();

    ValuesPageModel& m_model;
    CKennwerteListCtrl* m_values;
    CSmileyListCtrl* m_requirements;
};
