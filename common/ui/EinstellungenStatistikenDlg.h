#pragma once

#include "common/StatisticsPrintSettings.h"
#include "common/ui/QlDialog.h"

#include <array>

class QCheckBox;

// "Einstellungen für die Statistiken" (dialog 516): what the statistics listing and printout show;
// the main program and the statistics program share it.
class CEinstellungenStatistikenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 516;

    explicit CEinstellungenStatistikenDlg(QWidget* parent = nullptr);
    ~CEinstellungenStatistikenDlg() override;

    StatisticsPrintSettings Settings;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::array<QCheckBox*, 13> m_boxes{};
};
