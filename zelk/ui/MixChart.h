#pragma once

#include "zelk/MixDiagram.h"

#include <QWidget>

class CZelkSession;

// The grading chart of the mix on the screen: the printed report's chart, drawn again on
// every paint into the widget's size.
class CMixChart : public QWidget
{
    Q_OBJECT
public:
    explicit CMixChart(const CZelkSession& session, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(800, 420); }

    // The drawing of the last paint.
    const CMixDiagram& Drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CMixDiagram m_drawing;
};
