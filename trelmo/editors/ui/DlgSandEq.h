#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class QLabel;
class QLineEdit;
class SandEqModel;

// Sand-equivalent editor (dialog 569): two samples of h1 and h2, their ratios and mean, the
// material's limit and the last suitability test; a mean too far from that test is warned of.
class CDlgSandEq : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 569;
    enum ControlId {
        IdH1First = 1558,
        IdH2First = 1559,
        IdResultFirst = 1560,
        IdH1Second = 1561,
        IdH2Second = 1562,
        IdResultSecond = 1563,
        IdMean = 1564,
        IdComparison = 1565,
        IdLimit = 1566,
        IdSuitability = 1567,
        IdSuitabilityDate = 1568,
        IdStatus = 1569,
        IdWarning = 1570,
    };

    CDlgSandEq(SandEqModel& model, QWidget* parent = nullptr);

protected:
    void ToControls() override;
    void ShowEvaluation() override;

private:
    SandEqModel& m_sandEq;
    QLineEdit* m_comparison;
    QLineEdit* m_limit;
    QLineEdit* m_suitability;
    QLineEdit* m_date;
    QLabel* m_warning;
};
