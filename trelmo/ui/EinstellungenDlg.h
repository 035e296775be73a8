#pragma once

#include "common/ui/QlDialog.h"
#include "trelmo/shell/NewTestSettings.h"

class QButtonGroup;
class QCheckBox;

// "Einstellungen für neue Prüfnummern" (dialog 600): how new records are sieved and how the
// crushed-surfaces test is entered. Not editable in the view-only program.
class CEinstellungenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 600;

    explicit CEinstellungenDlg(QWidget* parent = nullptr);
    ~CEinstellungenDlg() override;

    NewTestSettings Values;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QButtonGroup* m_curve;
    QButtonGroup* m_sieving;
    QCheckBox* m_totals;
    QButtonGroup* m_crushed;
};
