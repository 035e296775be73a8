#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class FliesskoeffizientModel;

// Flow-coefficient editor (dialog 518): five single flow times and the reference time in,
// mean and flow coefficient out, with the verdict in the status field.
class CFliesskoefizientDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 518;
    enum ControlId { IdMean = 1042, IdReference = 1039, IdCoefficient = 1043, IdDensity = 1038 };
    static constexpr int kSingleIds[5] = {1037, 1007, 1008, 1009, 1010};

    CFliesskoefizientDlg(FliesskoeffizientModel& model, QWidget* parent = nullptr);
};
