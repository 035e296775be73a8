#pragma once

#include "common/ui/QlPropertyPage.h"

class CQlGridCtrl;
class QComboBox;
class QLabel;
class QLineEdit;
class WbsSizeModel;

// The stone-shape page of the armourstone size distribution (dialog 612): length and
// thickness of up to 220 stones in a grid, the ratio and verdict of each, and the share of
// badly shaped stones against the category's requirement. It writes only on OK.
class CWBS1PropPageSt : public CqlPropertyPage
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 612;
    static constexpr int kFixedRows = 2;
    enum ControlId {
        IdGrid = 100,
        IdCategory = 1435,
        IdRequirement = 1440,
        IdValidCount = 1549,
        IdBadCount = 1545,
        IdBadShare = 1546,
        IdRequired = 1547,
        IdVerdict = 1548
    };

    explicit CWBS1PropPageSt(WbsSizeModel& model, QWidget* parent = nullptr);

    CQlGridCtrl* Grid() const { return m_grid; }
    void UpdateShapeSummary();
    bool OnApply() override;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetStatic(QLabel* label, const std::string& text);
    // A typed length or thickness of a stone into value; one that is no number leaves value.
    void TakeCell(int stone, int column, std::string& value);

    WbsSizeModel& m_model;
    CQlGridCtrl* m_grid;
    QComboBox* m_category;
    QLineEdit* m_requirement;
    QLabel* m_valid;
    QLabel* m_bad;
    QLabel* m_share;
    QLabel* m_required;
    QLabel* m_verdict;
};
