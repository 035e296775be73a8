#pragma once

#include "common/ui/QlDialog.h"
#include "trelmo/shell/StatistikDlgModel.h"

#include <filesystem>

class QComboBox;
class CDateEdit;
class QLabel;
class QRadioButton;

// "Material-/Tagesstatistik erstellen" (dialog 552): the period, the customer and the sieving
// kind of a statistics file; on OK its filter string. Usable also where records may not be
// edited: it changes no record.
class CStatistikDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 552;
    enum Ids {
        IdFirstDate = 321,
        IdLastDate = 322,
        IdCustomer = 1178,
        IdMaterialGroup = 1188,
        IdMaterialLabel = 1189,
        IdMaterial = 1187,
        IdTowerLabel = 1190,
        IdTower = 1195,
        IdOperator = 1196,
        IdWeek = 1066,
        IdPeriod = 1485,
        IdAll = 1018,
        IdDry = 1019,
        IdWet = 1020,
    };

    CStatistikDlg(const std::filesystem::path& dataFolder, QWidget* parent = nullptr);
    ~CStatistikDlg() override;

    // Preset by the command before the dialog opens.
    CStatistikDlgModel& Model() { return m_model; }
    // After OK.
    const std::string& Filter() const { return m_filter; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ReadDates();
    void WriteDates();
    void UpdatePeriodText();
    void OnChooseWeek();

    std::filesystem::path m_dataFolder;
    CStatistikDlgModel m_model;
    std::string m_filter;
    CDateEdit* m_first;
    CDateEdit* m_last;
    QComboBox* m_customers;
    QLabel* m_period;
    QRadioButton* m_sieving[3];
    bool m_writing = false;
};
