#pragma once

#include <QWidget>

class CZelkSession;
class QTreeWidget;

// The evaluation of the requirement's sieve rows against the mixture, and the mixture's
// characteristic values.
class CKennwertePage : public QWidget
{
    Q_OBJECT
public:
    explicit CKennwertePage(const CZelkSession& session, QWidget* parent = nullptr);
    void Refresh();

    QTreeWidget* Evaluation() const { return m_evaluation; }

private:
    const CZelkSession& m_session;
    QTreeWidget* m_evaluation = nullptr;
    QTreeWidget* m_values = nullptr;
};
