#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class RohdichteModel;

// Particle-density editor (dialog 567): test temperature and four masses in, the water
// density and the particle density out. No requirement and no status field.
class CRohdichte : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 567;
    enum ControlId {
        IdWaterDensity = 1258,
        IdTemperature = 1263,
        IdM1 = 1268,
        IdM2 = 1273,
        IdM3 = 1278,
        IdM4 = 1283,
        IdDensity = 1288
    };

    CRohdichte(RohdichteModel& model, QWidget* parent = nullptr);
};
