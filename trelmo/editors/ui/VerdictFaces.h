#pragma once

#include <QWidget>

class QLabel;

// The red and the green face of an editor on one spot, each a picture control with its own
// id; both hidden until there is a verdict.
class CVerdictFaces : public QWidget
{
    Q_OBJECT
public:
    CVerdictFaces(int notMetId, int metId, QWidget* parent = nullptr);

    // EditorEvaluation: met shows the green face, not met the red one, else none.
    void Show(int evaluation);
    QLabel* NotMet() const { return m_notMet; }
    QLabel* Met() const { return m_met; }

private:
    QLabel* m_notMet;
    QLabel* m_met;
};
