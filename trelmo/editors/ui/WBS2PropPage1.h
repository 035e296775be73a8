#pragma once

#include "common/ui/QlPropertyPage.h"
#include "trelmo/editors/WbsMassModel.h"

class CWBSKatListCtrl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The data page of the armourstone mass distribution (dialog 558): twenty visible rows over
// the 220 stones (paged by "rauf" and "runter"), the dust, class and weight class, the
// evaluation text and the class table. While editing is allowed, leaving the page writes the
// sheet's field text.
class CWBS2PropPage1 : public CqlPropertyPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 558;
    static constexpr int kVisibleRows = 20;
    static constexpr int kLastOffset = WbsMassModel::kStones - kVisibleRows;
    enum ControlId {
        IdReport = 1432,
        IdClass = 1435,
        IdClassTable = 1436,
        IdDust = 1437,
        IdWeightClass = 1438,
        IdFirstNumber = 1460,
        IdFirstMass = 1440,
        IdFirstLength = 1550,
        IdFirstThickness = 1570,
        IdUp = 1480,
        IdDown = 1481
    };

    explicit CWBS2PropPage1(WbsMassModel& model, QWidget* parent = nullptr);

    WbsMassModel& Model() const { return m_model; }
    int RowOffset() const { return m_rowOffset; }
    void ShowStoneRows();
    void Recalculate();
    void SaveValueText();

    bool OnKillActive() override;
    bool OnApply() override;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What leaving the dust or a row's field does.
    void LeaveField(QObject* field);
    // The rows in view into the model; false when a typed number was refused.
    bool ReadRows();
    bool NormaliseRows();
    // "rauf" and "runter": the rows in view taken, then the next ones shown.
    void TurnRows(int by);
    void ReadSelections();
    // The typed dust share into the model; one that is no number leaves the model as it was.
    void TakeDust();
    void ShowResults();

    WbsMassModel& m_model;
    int m_rowOffset = 0;
    QLabel* m_numbers[kVisibleRows] = {};
    QLineEdit* m_rows[3][kVisibleRows] = {}; // mass, length, thickness
    QLineEdit* m_dust;
    QComboBox* m_class;
    QComboBox* m_weight;
    QPlainTextEdit* m_report;
    CWBSKatListCtrl* m_list;
    QPushButton* m_up;
    QPushButton* m_down;
};
