/*
 * Declares the ballast variant of the basic data dialog, which extends CGrundBase with radio
 * groups, a check box and a print option. MakeChoices builds each group, and the overrides carry
 * the values between controls and model.
 */
#pragma once

#include "trelmo/editors/ui/GrundBase.h"

#include <vector>

class GrunddatenGSModel;
class QButtonGroup;

// Basic data of a railway-ballast record (dialog 525).
class CGrunddatenGSDlg : public CGrundBase
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 525;
    // The constructor also uses 1021, 1025 to 1030, 1210 and 1212 to 1214 directly for radio
    // buttons, so a new id has to avoid those as well.
    enum ControlId {
        IdPlaceOther = 1211,
        IdLoadingOther = 1215,
        IdStockpileOther = 1216,
        IdWeather = 1217,
        IdBlastPile = 1218,
        IdReportNumber = 1219,
        IdYear = 1220,
        IdTestedBy = 1223,
        IdSampledBy = 1224,
        IdInTrack = 1531,
        IdPrintOption = 1179,
        IdTestDate = 316,
        IdTestTime = 319,
        IdSamplingDate = 317,
        IdSamplingTime = 318,
        // OnInitDialog finds these two radio buttons by id to rename them.
        IdPlaceWorks = 1208,
        IdPlaceRail = 1209,
    };

    CGrunddatenGSDlg(GrunddatenGSModel& model, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void ToControls() override;
    void FromControls() override;

private:
    QButtonGroup* MakeChoices(const std::vector<std::pair<int, const char*>>& radios, QWidget*& box,
                              QLineEdit* other = nullptr);

    GrunddatenGSModel& m_data;
    QCheckBox* m_inTrack;
    QComboBox* m_printOption;
    QButtonGroup* m_place = nullptr;
    QButtonGroup* m_cleaning = nullptr;
    QButtonGroup* m_loading = nullptr;
    QButtonGroup* m_stockpile = nullptr;
};
