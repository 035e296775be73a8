#pragma once

#include "common/kurve/LogDia.h"

#include <QWidget>

class CVseDlg;

// The drawing surface of the grading-curve editor: the diagram, the curve as it came in
// (grey) and the edited points and curve (red), and the mouse handling of a drag.
class CVseCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit CVseCanvas(CVseDlg& dialog);

    // The diagram in a canvas of w x h (0.01 mm), the axis beginning at axisMinimum.
    static LogDiaLayout DiagramLayout(int w, int h, double axisMinimum);
    // The sizes written under the x axis from axisMinimum up, in the window's language.
    static void SetAxisNumbers(CLogDia& dia, double axisMinimum);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // 0.01 mm, y negative downwards, from widget pixels.
    Point ToLogical(const QPointF& pixel) const;
    int HitPoint(Point logical) const;

    CVseDlg& m_dialog;
    CLogDia m_dia;
    bool m_diaReady = false;
    bool m_dragging = false;
    int m_grabbed = -1;
    double m_pressPassing = 0.0;
    double m_startPassing = 0.0;
};
