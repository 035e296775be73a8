#pragma once

#include <QWidget>

class CZelkSession;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// Ten share rows of the mix (slots first .. first + 9): slider, share, name, fixed, price and
// price share, with the chart options below.
class CSchieberPage : public QWidget
{
    Q_OBJECT
public:
    CSchieberPage(CZelkSession& session, int firstSlot, QWidget* parent = nullptr);

    // Shows the session's shares, prices and options.
    void Refresh();
    QSlider* Slider(int row) const { return m_rows[row].slider; }
    QLineEdit* PriceEdit(int row) const { return m_rows[row].price; }
    QCheckBox* FixedBox(int row) const { return m_rows[row].fixed; }

signals:
    // Shares, prices or options changed: the mixture and the chart follow.
    void Changed();

private:
    struct Row
    {
        QSlider* slider = nullptr;
        QLabel* share = nullptr;
        QLabel* name = nullptr;
        QCheckBox* fixed = nullptr;
        QLineEdit* price = nullptr;
        QLabel* priceShare = nullptr;
    };

    CZelkSession& m_session;
    int m_first;
    Row m_rows[10];
    QLabel* m_total = nullptr;
    QCheckBox* m_wideAxis = nullptr;
    QCheckBox* m_withoutMixture = nullptr;
    QComboBox* m_decimals = nullptr;
    bool m_refreshing = false;
};
