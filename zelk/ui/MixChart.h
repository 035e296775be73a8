#pragma once

#include <QWidget>

class CZelkSession;

// The grading chart of the mix: materials, the mixture with its sieve points, the target
// curves and the evaluation's notice. Log size axis from 0.02 mm, linear passing.
class CMixChart : public QWidget
{
    Q_OBJECT
public:
    explicit CMixChart(const CZelkSession& session, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(800, 420); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CZelkSession& m_session;
};
