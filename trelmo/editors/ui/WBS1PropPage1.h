#pragma once

#include "common/ui/QlPropertyPage.h"
#include "trelmo/editors/WbsSizeModel.h"

class CWBSKatListCtrl;
class QComboBox;
class QLabel;
class QLineEdit;

// The data page of the armourstone size distribution (dialog 557): the masses retained on
// the sieves, their percentages, the requirement of each row and the class table. Leaving
// the page writes the sheet's field text, so that the chart shows what was typed.
class CWBS1PropPage1 : public CqlPropertyPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 557;
    enum ControlId { IdClass = 1435, IdClassTable = 1436, IdTotal = 1520, IdClassLabel = 3000 };
    // Per row (above the largest sieve, 360 .. 22.4, pan).
    static const int kLabelIds[WbsSizeModel::kRows];
    static const int kMassIds[WbsSizeModel::kRows];
    static const int kRetainedIds[WbsSizeModel::kRows];
    static const int kCumulativeIds[WbsSizeModel::kRows];
    static const int kPassingIds[WbsSizeModel::kRows];
    static const int kRangeIds[WbsSizeModel::kRows];

    explicit CWBS1PropPage1(WbsSizeModel& model, QWidget* parent = nullptr);

    WbsSizeModel& Model() const { return m_model; }
    void Recalculate();
    void SaveValueText();

    bool OnKillActive() override;
    bool OnApply() override;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToControls();
    void FromControls();

    WbsSizeModel& m_model;
    QLabel* m_labels[WbsSizeModel::kRows] = {};
    QLineEdit* m_cells[5][WbsSizeModel::kRows] = {}; // mass, ri, Ri, passing, requirement
    QLineEdit* m_total = nullptr;
    QComboBox* m_class = nullptr;
    CWBSKatListCtrl* m_list = nullptr;
};
