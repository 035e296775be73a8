#pragma once

#include "common/StatisticsPrintSettings.h"
#include "common/ui/QlDialog.h"

#include <array>

class QCheckBox;

// The statistics program's own settings dialog (516): what the listing and the printout show.
class CStatistikEinstellungenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 516;

    explicit CStatistikEinstellungenDlg(QWidget* parent = nullptr);
    ~CStatistikEinstellungenDlg() override;

    StatisticsPrintSettings Settings;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::array<QCheckBox*, 13> m_boxes{};
};
