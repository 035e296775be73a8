#pragma once

#include <QFont>
#include <QTableView>

class QPainter;

// A report list (a table view over the owner's model) whose font and row height can be
// scaled, for lists read at a distance. Rows are drawn by the owner's delegate.
class JListCtrl : public QTableView
{
    Q_OBJECT
public:
    explicit JListCtrl(QWidget* parent = nullptr);

    // Font height = the parent's font height x fontPercent / 100 (halves away from zero);
    // row height = the first measured row height x rowPercent / 100. The scaled font is
    // made once.
    void SetScale(int fontPercent, int rowPercent);
    int FontPercent() const { return m_fontPercent; }
    int RowPercent() const { return m_rowPercent; }
    // The font rows are drawn with.
    QFont ListFont() const { return m_hasScaledFont ? m_scaledFont : font(); }
    void SelectListFont(QPainter& painter) const;

    // Height x percent / 100, halves away from zero.
    static int ScaledHeight(int height, int percent);

private:
    int MeasuredRowHeight() const;

    int m_fontPercent = 100;
    int m_rowPercent = 100;
    int m_firstRowHeight = 0;
    bool m_hasScaledFont = false;
    QFont m_scaledFont;
};
