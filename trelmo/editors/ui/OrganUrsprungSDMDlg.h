#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class OrganUrsprungSDMModel;
class QComboBox;
class QLabel;
class QRadioButton;

// Organic-contamination editor (dialog 606): the colour of the liquid over the sample, lighter
// or darker than the reference solution, and the conclusion that follows.
class COrganUrsprungSDMDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 606;
    enum ControlId { IdConclusion = 1006, IdLighter = 1018, IdDarker = 1019, IdColour = 1658 };

    COrganUrsprungSDMDlg(OrganUrsprungSDMModel& model, QWidget* parent = nullptr);

protected:
    void ToControls() override;
    void FromControls() override;

private:
    OrganUrsprungSDMModel& m_organ;
    QComboBox* m_colour;
    QRadioButton* m_lighter;
    QRadioButton* m_darker;
    QLabel* m_conclusion;
};
