#pragma once

#include <QWidget>

class QLabel;

// The two verdict faces that share one spot in the ballast editors: 1359 the red frowning
// face (not met), 1360 the green smiling one (met); neither without a verdict.
class CVerdictFaces : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNotMetId = 1359;
    static constexpr int kMetId = 1360;

    explicit CVerdictFaces(QWidget* parent = nullptr);

    // An EditorEvaluation.
    void Show(int evaluation);

private:
    QLabel* m_notMet;
    QLabel* m_met;
};
