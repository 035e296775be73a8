#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class QComboBox;
class UmweltvertraeglichkeitModel;

// Environmental-compatibility editor of railway ballast (dialog 599): four sentences completed
// by lists, pH and conductivity.
class CUmweltvertraeglichkeitDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 599;
    enum ControlId { IdPh = 1225, IdConductivity = 1226 };
    static constexpr int kListIds[4] = {1021, 1022, 1023, 1024};

    CUmweltvertraeglichkeitDlg(UmweltvertraeglichkeitModel& model, QWidget* parent = nullptr);

protected:
    void ToControls() override;
    void FromControls() override;

private:
    UmweltvertraeglichkeitModel& m_environment;
    QComboBox* m_lists[4];
};
