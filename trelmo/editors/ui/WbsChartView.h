#pragma once

#include <QWidget>
#include <string>

// The chart of an armourstone sheet (static 1027): drawn from the sheet's field text each
// time it paints, in 0.01 mm with a margin of 10 mm.
class CWbsChartView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kControlId = 1027;
    enum class Kind { Grading, Mass };

    CWbsChartView(const std::string& valueText, Kind kind, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::string& m_valueText;
    Kind m_kind;
};
