/*
 * Moves the basic data of one record between a GrunddatenModel and the fields of a dialog, adding
 * its own recent-value combo boxes to the controls that CGrundBase provides.
 */
#pragma once

#include "trelmo/editors/ui/GrundBase.h"

class GrunddatenModel;

// Basic data of an ordinary record (dialog 524).
class CGrunddatenDlg : public CGrundBase
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 524;
    enum ControlId {
        IdInfo1 = 1007,
        IdSamplingPlace = 1008,
        IdSampledBy = 1010,
        IdTestedBy = 1012,
        IdInfo2 = 1013,
        IdInfo2Caption = 1550,
        IdInfo1Caption = 1551,
        IdTestDate = 314,
        IdSamplingDate = 315,
        IdTestTime = 312,
        IdSamplingTime = 313,
    };

    CGrunddatenDlg(GrunddatenModel& model, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void SetStoredLimits() override;
    void OnOK() override;
    void ToControls() override;
    void FromControls() override;

private:
    // Held by reference, so the model has to outlive the dialog.
    GrunddatenModel& m_data;
    // The combo box pointers have no default value; the constructor has to set them before any
    // override uses them.
    CRecentComboBox* m_info1Caption;
    CRecentComboBox* m_info2Caption;
    CRecentComboBox* m_info1;
    CRecentComboBox* m_info2;
    CRecentComboBox* m_place;
};
