#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class CZelkSession;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// Ten share rows of the mix (slots first .. first + 9): slider, share, name, fixed, price and
// price share, and the curve's colour, width and style, with the chart options below.
class CSchieberPage : public QWidget
{
    Q_OBJECT
public:
    CSchieberPage(CZelkSession& session, int firstSlot, QWidget* parent = nullptr);

    // Shows the session's shares, prices, line layouts and options.
    void Refresh();
    // Takes over a price still being typed, as leaving the edit would; before a save or close.
    // False when one was refused (told, the previous price kept).
    bool Commit();
    QSlider* Slider(int row) const { return m_rows[row].slider; }
    QLineEdit* PriceEdit(int row) const { return m_rows[row].price; }
    QCheckBox* FixedBox(int row) const { return m_rows[row].fixed; }
    QLabel* Swatch(int row) const { return m_rows[row].swatch; }
    QPushButton* ColourButton(int row) const { return m_rows[row].colour; }
    QComboBox* WidthCombo(int row) const { return m_rows[row].width; }
    QComboBox* StyleCombo(int row) const { return m_rows[row].style; }

    // The colour dialog: the chosen colour, or an invalid one on Cancel. A test replaces it.
    std::function<QColor(const QColor& initial)> ChooseColour;

signals:
    // Shares, prices, line layouts or options changed: the mixture and the chart follow.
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
        QLabel* swatch = nullptr;
        QPushButton* colour = nullptr;
        QComboBox* width = nullptr;
        QComboBox* style = nullptr;
    };

    void BuildRow(int r, class QGridLayout* grid);
    // False when the typed price was refused.
    bool OnPriceEdited(int r);
    void OnColour(int r);
    void OnLineCombo(int r);

    CZelkSession& m_session;
    int m_first;
    Row m_rows[10];
    QLineEdit* m_total = nullptr;
    QCheckBox* m_wideAxis = nullptr;
    QCheckBox* m_withoutMixture = nullptr;
    QComboBox* m_decimals = nullptr;
    bool m_refreshing = false;
};
