#pragma once

#include <QWidget>

class GranoSession;
class ValuesPageModel;

// The grading chart page: the chart of the record as the report draws it, with the
// requirement band, the measured curve and its crossings of the limit curves, or the
// railway-ballast chart. Shift+Alt and a click open the curve editor.
class CPropPage2 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 571;
    static constexpr int kChartId = 1027;

    CPropPage2(GranoSession& session, ValuesPageModel& values, QWidget* parent = nullptr);

signals:
    void EditCurveRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    GranoSession& m_session;
    ValuesPageModel& m_values;
};
