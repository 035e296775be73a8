/*
 * Shows a table whose last column holds a verdict that colours the whole row. The texts live in an
 * item model, and a delegate paints each cell, looking up its row's verdict and turning it into a
 * colour. Columns and rows must be set before cells are filled, because SetCell ignores positions
 * outside the current size.
 */
#include "trelmo/editors/ui/WBSKatListCtrl.h"

#include "common/StoredText.h"
#include "common/ui/DialogTools.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws a cell on its row's colour; selection and focus are not drawn.
class RowColourDelegate : public QStyledItemDelegate
{
public:
    explicit RowColourDelegate(CWBSKatListCtrl* list) : QStyledItemDelegate(list), m_list(list) { }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The font and pen set below must not carry over to the next cell, which is painted with
        // the same painter.
        painter->save();
        const std::string verdict = m_list->Cell(index.row(), m_list->VerdictColumn());
        painter->fillRect(option.rect, CWBSKatListCtrl::RowColour(verdict));
        m_list->SelectListFont(*painter);
        painter->setPen(Qt::black);
        const QRect text = option.rect.adjusted(CWBSKatListCtrl::kCellInset, 0, 0, 0);
        const QString elided = painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
        painter->restore();
    }

private:
    CWBSKatListCtrl* m_list;
};

} // namespace

CWBSKatListCtrl::CWBSKatListCtrl(QWidget* parent) : JListCtrl(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setItemDelegate(new RowColourDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    setShowGrid(false);
}

void CWBSKatListCtrl::SetColumns(const std::vector<std::pair<QString, int>>& columns)
{
    // The column count also decides which column is the verdict: with five columns it is column 4.
    m_model->setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        m_model->setHeaderData(c, Qt::Horizontal, columns[static_cast<std::size_t>(c)].first);
        const int width = columns[static_cast<std::size_t>(c)].second;
        setColumnHidden(c, width == 0);
        // A caption longer than the width, as in a translation, widens its column.
        setColumnWidth(c, width == 0 ? 0 : std::max(width, horizontalHeader()->sectionSizeHint(c)));
    }
    // Without a verdict text only the title counts here; SetCell widens the column further as
    // verdicts arrive.
    FitVerdictColumn(QString());
}

void CWBSKatListCtrl::FitVerdictColumn(const QString& text)
{
    const int c = VerdictColumn();
    // Before SetColumns there are no columns and the index is -1. A hidden column is left alone so
    // that it keeps its width of 0.
    if (c < 0 || isColumnHidden(c))
        return;
    int needed = horizontalHeader()->sectionSizeHint(c);
    if (!text.isEmpty())
        needed = std::max(needed, QFontMetrics(ListFont()).horizontalAdvance(text) + 2 * kCellInset);
    // The column only grows here: a text 40 pixels wide needs 46 with an inset on both sides, and
    // a shorter verdict later leaves that width.
    if (columnWidth(c) < needed)
        setColumnWidth(c, needed);
}

void CWBSKatListCtrl::SetRowCount(int rows)
{
    m_model->setRowCount(rows);
}

int CWBSKatListCtrl::RowCount() const
{
    return m_model->rowCount();
}

int CWBSKatListCtrl::VerdictColumn() const
{
    return m_model->columnCount() - 1;
}

void CWBSKatListCtrl::SetCell(int row, int column, const std::string& text)
{
    if (row < 0 || column < 0 || row >= m_model->rowCount() || column >= m_model->columnCount())
        return;
    m_model->setData(m_model->index(row, column), ToQ(text));
    // The verdict colours the whole row.
    if (column == VerdictColumn()) {
        FitVerdictColumn(ToQ(text));
        // The model reports only the verdict cell as changed, but the other cells of the row take
        // their colour from it too, so the view is repainted.
        viewport()->update();
    }
}

std::string CWBSKatListCtrl::Cell(int row, int column) const
{
    // A position outside the table gives an invalid index and so an empty text, which RowColour
    // answers with the button face.
    return FromQ(m_model->data(m_model->index(row, column)).toString());
}

QColor CWBSKatListCtrl::RowColour(const std::string& verdict)
{
    // Verdicts are compared as translated text, so cells must be filled in the language in use. An
    // empty verdict matches neither word, even if a translation is empty.
    if (!verdict.empty() && verdict == kTextWbsYes.Text())
        return QColor(128, 255, 128);
    if (!verdict.empty() && verdict == kTextWbsNo.Text())
        return QColor(255, 128, 128);
    return QApplication::palette().color(QPalette::Button);
}
