#pragma once

#include <QColor>
#include <QPersistentModelIndex>
#include <QTableWidget>
#include <string>
#include <vector>

class QTableView;
class QTimer;

// The editable grid of the armourstone sheets: a table whose first rows and first column are
// fixed headers that stay in view while the cells scroll, with read-only, change-mark and
// verdict colours per cell. Rows and columns count the fixed ones.
class CQlGridCtrl : public QTableWidget
{
    Q_OBJECT
public:
    static const QColor kDefaultBackground;  // 255,255,224
    static const QColor kReadOnlyBackground; // 220,220,190
    static const QColor kChangeMark;         // 255,248,144
    static const QColor kRed;                // 255,0,0
    static const QColor kPale;               // 240,240,200
    static constexpr int kCommandCtrlU = 800;

    // Cell state bits for ModifyCellState.
    enum CellState : unsigned { StateReadOnly = 0x1, StateModified = 0x2 };

    explicit CQlGridCtrl(QWidget* parent = nullptr);
    ~CQlGridCtrl() override;

    // Columns, rows, fixed rows and one fixed column; change marking off.
    void InitLayout(int columns, int rows, int fixedRows);
    int FixedRowCount() const { return m_fixedRows; }
    int FixedColumnCount() const { return m_fixedColumns; }
    void SetChangeMarking(bool on) { m_changeMarking = on; }
    bool ChangeMarking() const { return m_changeMarking; }

    // editable: normal cell on the default background; else read-only on its own colour.
    // The text is set when one is given.
    void SetCellReadOnly(int row, int column, bool editable, const std::string* text = nullptr);
    std::string GetCellText(int row, int column) const;
    // With change marking a new text marks a cell of default background and the same text
    // clears the mark; without, the text is stored when it differs.
    void SetCellText(int row, int column, const std::string& text);
    // The cell's number rounded to decimals; the rounded text is written back when it differs.
    double GetCellNumber(int row, int column, int decimals);

    // TAB-separated parts into the non-fixed columns (missing parts give empty cells).
    void SetRowFromTabText(int row, const std::string& text);
    std::string GetRowText(int row) const;
    // The text has at least one part per non-fixed column.
    bool IsRowTextComplete(const std::string& text) const;

    // Header row i of each column gets the i-th text's next TAB token; widths from the
    // width list: column i the i-th entry, and after the last non-zero entry that one.
    void SetHeaderTexts(const std::vector<int>& widths, const std::vector<std::string>& headerRows);
    void SetColumnWidths(const std::vector<int>& widths);
    // The widths, ended by 0.
    std::vector<int> GetColumnWidths() const;
    // Width of column i from a width list.
    static int WidthFromList(const std::vector<int>& widths, int column);

    void ClearChangeMarks();
    void SetCellBold(int row, int column);
    void ModifyCellState(int row, int column, unsigned add, unsigned remove);
    unsigned GetCellState(int row, int column) const;
    void MarkCellRed(int row, int column);
    void MarkCellRedIf(int row, int column, bool red);
    void MarkCellPale(int row, int column);
    // The cell's background (the default when it has none of its own).
    QColor CellBackground(int row, int column) const;
    bool IsFixedCell(int row, int column) const;
    // Takes what the open cell editor holds and closes it, as leaving the cell does (a command
    // reached by its key, which leaves the focus in the cell).
    void EndEdit();
    // A click on the current cell waits for a double click before it opens the cell's editor.
    bool WaitsForADoubleClick() const;

signals:
    // The user finished editing a cell.
    void EndLabelEdit(int row, int column);
    // Ctrl+U: the parent's command 800.
    void ParentCommand(int commandId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    QTableWidgetItem* Item(int row, int column);
    const QTableWidgetItem* Item(int row, int column) const;
    void SetBackground(int row, int column, const QColor& colour);
    QTableView* MakeOverlay();
    void UpdateOverlays();
    int FixedHeight() const;
    int FixedWidth() const;

    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    bool m_changeMarking = false;
    bool m_committing = false;
    QTableView* m_topOverlay;
    QTableView* m_leftOverlay;
    QTableView* m_cornerOverlay;
    // A click on the current cell opens its editor when this runs out (no double click came).
    QTimer* m_clickEdit;
    QPersistentModelIndex m_clicked;
};
