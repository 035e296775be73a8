#pragma once

#include <QWidget>

class CStatistik;
class RequirementSet;

// The grading chart tab of a material statistic, drawn again on every paint.
class StatChartWidget : public QWidget
{
    Q_OBJECT
public:
    StatChartWidget(const CStatistik& statistik, const RequirementSet& requirements, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CStatistik& m_statistik;
    const RequirementSet& m_requirements;
};
