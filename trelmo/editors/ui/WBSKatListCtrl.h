#pragma once

#include "common/ui/JListCtrl.h"

#include <QColor>
#include <string>
#include <utility>
#include <vector>

class QStandardItemModel;

// The class table of the armourstone sheets: each row coloured by its verdict in the last
// column, light green for "ja", light red for "nein", else the button face.
class CWBSKatListCtrl : public JListCtrl
{
    Q_OBJECT
public:
    // Space left of a cell's text.
    static constexpr int kCellInset = 3;

    explicit CWBSKatListCtrl(QWidget* parent = nullptr);

    // Titles and widths; a width of 0 hides the column. The verdict column grows to its title
    // and its verdicts at the list's font, whatever the scale and the language.
    void SetColumns(const std::vector<std::pair<QString, int>>& columns);
    void SetRowCount(int rows);
    void SetCell(int row, int column, const std::string& text);
    std::string Cell(int row, int column) const;
    int RowCount() const;
    int VerdictColumn() const;

    // The colour of a row whose verdict (translated) is this text.
    static QColor RowColour(const std::string& verdict);

private:
    void FitVerdictColumn(const QString& text);

    QStandardItemModel* m_model;
};
