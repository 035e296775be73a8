/*
 * Builds an editable table whose header cells stay in view by laying three mouse-transparent views
 * over it, all on the grid's own model and kept in step with its scroll bars and section sizes.
 * What a cell is lives in its item: read-only in the flags, modified in a data role, and change
 * marks and verdicts in the background colour. User input passes through edit, commitData and
 * closeEditor, and a commit ends in EndLabelEdit. InitLayout comes first, since it creates the
 * cells and sets the fixed counts the other methods work from.
 */
#include "common/ui/QlGridCtrl.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/ui/DialogTools.h"
#include "common/ui/RefusalNotice.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

// These colours double as state: SetCellText and ClearChangeMarks compare a cell's background with
// them, so kChangeMark must stay different from the others.
const QColor CQlGridCtrl::kDefaultBackground(255, 255, 224);
const QColor CQlGridCtrl::kReadOnlyBackground(220, 220, 190);
const QColor CQlGridCtrl::kChangeMark(255, 248, 144);
const QColor CQlGridCtrl::kRed(255, 0, 0);
const QColor CQlGridCtrl::kPale(240, 240, 200);

namespace {
constexpr int kModifiedRole = Qt::UserRole + 1;
}

CQlGridCtrl::CQlGridCtrl(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(192,192,192); }"));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, kDefaultBackground);
    setPalette(pal);

    // MakeOverlay copies the style sheet and palette, so both are set by now. The corner is made
    // last to lie above the other two where they cross.
    m_topOverlay = MakeOverlay();
    m_leftOverlay = MakeOverlay();
    m_cornerOverlay = MakeOverlay();
    m_clickEdit = new QTimer(this);
    m_clickEdit->setSingleShot(true);
    connect(m_clickEdit, &QTimer::timeout, this, [this] {
        // The persistent index turns invalid if its cell is removed, and the comparison drops the
        // edit if the user has moved on. AllEditTriggers opens the editor whatever triggers are
        // set, though only for an editable cell.
        if (m_clicked.isValid() && m_clicked == currentIndex() && isVisible() && isEnabled())
            QTableWidget::edit(m_clicked, AllEditTriggers, nullptr);
    });

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { m_topOverlay->horizontalScrollBar()->setValue(v); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { m_leftOverlay->verticalScrollBar()->setValue(v); });
    // The overlay's range can grow later than the grid's. A value copied before that was cut to
    // the old range, so it is copied once more.
    connect(m_topOverlay->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { m_topOverlay->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
    connect(m_leftOverlay->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { m_leftOverlay->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateOverlays(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateOverlays(); });
}

CQlGridCtrl::~CQlGridCtrl() = default;

QTableView* CQlGridCtrl::MakeOverlay()
{
    // Paints the fixed cells over the scrolled ones; clicks and wheel go to the grid below.
    auto* view = new QTableView(this);
    view->setModel(model());
    // A delegate of its own: the grid's would hand the overlay the grid's cell editors to
    // commit and close too.
    view->setItemDelegate(new QStyledItemDelegate(view));
    view->setFocusPolicy(Qt::NoFocus);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    view->setStyleSheet(styleSheet());
    view->setPalette(palette());
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the fixed cells are painted (each has its own background); beside them the
    // grid shows through.
    view->viewport()->setAutoFillBackground(false);
    view->hide();
    return view;
}

int CQlGridCtrl::FixedHeight() const
{
    int h = 0;
    for (int r = 0; r < m_fixedRows && r < rowCount(); ++r)
        h += rowHeight(r);
    return h;
}

int CQlGridCtrl::FixedWidth() const
{
    int w = 0;
    for (int c = 0; c < m_fixedColumns && c < columnCount(); ++c)
        w += columnWidth(c);
    return w;
}

void CQlGridCtrl::UpdateOverlays()
{
    const QRect vp = viewport()->geometry();
    // Cut to the viewport, so a small grid's overlays do not cover its scroll bars: fixed rows of
    // 60 pixels in a viewport of 40 give 40.
    const int fh = qMin(FixedHeight(), vp.height());
    const int fw = qMin(FixedWidth(), vp.width());
    for (QTableView* view : {m_topOverlay, m_leftOverlay, m_cornerOverlay}) {
        for (int c = 0; c < columnCount(); ++c)
            view->setColumnWidth(c, columnWidth(c));
        for (int r = 0; r < rowCount(); ++r)
            view->setRowHeight(r, rowHeight(r));
    }
    // The top strip spans the full width and follows horizontal scrolling, the left one spans the
    // full height and follows vertical scrolling. The corner's bars are left alone, so it keeps
    // showing the first cells over both.
    m_topOverlay->setGeometry(vp.x(), vp.y(), vp.width(), fh);
    m_leftOverlay->setGeometry(vp.x(), vp.y(), fw, vp.height());
    m_cornerOverlay->setGeometry(vp.x(), vp.y(), fw, fh);
    m_topOverlay->setVisible(m_fixedRows > 0);
    m_leftOverlay->setVisible(m_fixedColumns > 0);
    m_cornerOverlay->setVisible(m_fixedRows > 0 && m_fixedColumns > 0);
    m_topOverlay->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_leftOverlay->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void CQlGridCtrl::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    UpdateOverlays();
}

void CQlGridCtrl::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || IsFixedCell(index.row(), index.column()))
        return;
    QTableWidget::scrollTo(index, hint);
    // Keep the cell out from under the fixed rows and column.
    const QRect r = visualRect(index);
    const int fh = FixedHeight();
    const int fw = FixedWidth();
    // One bar step is one pixel in the scroll mode set by the constructor. With fixed rows 40 high
    // and the cell's top at 25, the bar goes back by 15 and the cell comes down to 40.
    if (r.top() < fh)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (fh - r.top()));
    if (r.left() < fw)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fw - r.left()));
}

void CQlGridCtrl::InitLayout(int columns, int rows, int fixedRows)
{
    setUpdatesEnabled(false);
    // Editing by typing or double click, grid lines and tab moving to the next cell on;
    // sorting by header click off.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setShowGrid(true);
    setTabKeyNavigation(true);
    setSortingEnabled(false);

    clear();
    setColumnCount(columns);
    setRowCount(rows);
    // Set before the loop, because IsFixedCell reads both counts. More fixed rows than rows are
    // cut down: 5 asked for with 3 rows gives 3.
    m_fixedRows = qBound(0, fixedRows, rows);
    m_fixedColumns = qMin(1, columns);
    const QColor face = palette().color(QPalette::Button);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem;
            if (IsFixedCell(r, c)) {
                // Leaves out the selectable and editable flags, so the user can neither select nor
                // edit a header, and GetCellState reports it as read-only.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(face);
                item->setTextAlignment(Qt::AlignCenter);
            }
            setItem(r, c, item);
        }
    m_changeMarking = false;
    setUpdatesEnabled(true);
    UpdateOverlays();
}

bool CQlGridCtrl::IsFixedCell(int row, int column) const
{
    return row < m_fixedRows || column < m_fixedColumns;
}

QTableWidgetItem* CQlGridCtrl::Item(int row, int column)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    QTableWidgetItem* it = item(row, column);
    // A cell without an item gets one here, so writers can count on it. The const overload returns
    // null instead, which keeps plain reads from adding items.
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, column, it);
    }
    return it;
}

const QTableWidgetItem* CQlGridCtrl::Item(int row, int column) const
{
    return item(row, column);
}

QColor CQlGridCtrl::CellBackground(int row, int column) const
{
    const QTableWidgetItem* it = Item(row, column);
    if (!it)
        return QColor();
    const QVariant bg = it->data(Qt::BackgroundRole);
    return bg.isValid() ? bg.value<QBrush>().color() : kDefaultBackground;
}

void CQlGridCtrl::SetBackground(int row, int column, const QColor& colour)
{
    QTableWidgetItem* it = Item(row, column);
    if (!it)
        return;
    // The default is stored as no background at all: the palette's base colour, set to the same
    // value, shows through, and CellBackground reads the gap back as the default.
    if (colour == kDefaultBackground)
        it->setData(Qt::BackgroundRole, QVariant());
    else
        it->setBackground(colour);
}

void CQlGridCtrl::SetCellReadOnly(int row, int column, bool editable, const std::string* text)
{
    QTableWidgetItem* it = Item(row, column);
    if (!it)
        return;
    const unsigned readOnly = StateReadOnly;
    // Exactly one of the two masks is set: locking passes add 1 and remove 0, unlocking add 0 and
    // remove 1. StateModified stays as it was.
    ModifyCellState(row, column, editable ? 0u : readOnly, editable ? readOnly : 0u);
    SetBackground(row, column, editable ? kDefaultBackground : kReadOnlyBackground);
    // Written directly and not through SetCellText, so this text never sets a change mark.
    if (text)
        it->setText(ToQ(*text));
}

std::string CQlGridCtrl::GetCellText(int row, int column) const
{
    const QTableWidgetItem* it = Item(row, column);
    return it ? FromQ(it->text()) : std::string();
}

void CQlGridCtrl::SetCellText(int row, int column, const std::string& text)
{
    QTableWidgetItem* it = Item(row, column);
    if (!it)
        return;
    const QString newText = ToQ(text);
    // Takes two rounds to settle: a default cell holding 7 that is given 8 turns to kChangeMark,
    // and giving it 8 again clears the mark.
    if (m_changeMarking) {
        if (it->text() == newText) {
            if (CellBackground(row, column) == kChangeMark)
                SetBackground(row, column, kDefaultBackground);
            return;
        }
        // Red, pale and read-only cells keep their colour; their text still changes, but without a
        // mark.
        if (CellBackground(row, column) == kDefaultBackground)
            SetBackground(row, column, kChangeMark);
        it->setText(newText);
    } else if (it->text() != newText) {
        it->setText(newText);
    }
}

double CQlGridCtrl::GetCellNumber(int row, int column, int decimals)
{
    QTableWidgetItem* it = Item(row, column);
    if (!it)
        return 0.0;
    const std::string before = FromQ(it->text());
    std::string text = before;
    // Rounds a copy, which may be rewritten on the way. The result is stored past SetCellText, so
    // rounding neither sets nor clears a change mark.
    const double value = RoundNumberText(text, decimals);
    if (text != before)
        it->setText(ToQ(text));
    return value;
}

void CQlGridCtrl::SetRowFromTabText(int row, const std::string& text)
{
    const int parts = CStringTool::GetFieldCount(text, '\t');
    // With one fixed column and four in all, the text a TAB b fills columns 1 and 2 and empties
    // column 3; parts beyond the last column are dropped. Going through SetCellText lets change
    // marking apply to the row.
    for (int c = m_fixedColumns; c < columnCount(); ++c) {
        const int part = c - m_fixedColumns;
        SetCellText(row, c, part < parts ? CStringTool::GetField(text, '\t', part) : std::string());
    }
}

std::string CQlGridCtrl::GetRowText(int row) const
{
    std::string text;
    for (int c = m_fixedColumns; c < columnCount(); ++c) {
        if (c > m_fixedColumns)
            text += '\t';
        text += GetCellText(row, c);
    }
    return text;
}

bool CQlGridCtrl::IsRowTextComplete(const std::string& text) const
{
    return CStringTool::GetFieldCount(text, '\t') >= columnCount() - m_fixedColumns;
}

int CQlGridCtrl::WidthFromList(const std::vector<int>& widths, int column)
{
    int width = 0;
    // Remembers the last width before a 0 or the list's end. With 40, 60, 0 column 0 gets 40,
    // column 1 gets 60 and column 5 also 60; a list starting with 0 gives 0.
    for (int i = 0; i <= column && i < static_cast<int>(widths.size()); ++i) {
        if (widths[static_cast<size_t>(i)] == 0)
            break;
        width = widths[static_cast<size_t>(i)];
    }
    return width;
}

void CQlGridCtrl::SetColumnWidths(const std::vector<int>& widths)
{
    if (widths.empty() || widths.front() == 0)
        return;
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, WidthFromList(widths, c));
    UpdateOverlays();
}

void CQlGridCtrl::SetHeaderTexts(const std::vector<int>& widths, const std::vector<std::string>& headerRows)
{
    // Token c goes to column c with the fixed column counted in, unlike SetRowFromTabText, whose
    // first part goes to the first non-fixed column.
    for (int r = 0; r < static_cast<int>(headerRows.size()) && r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = Item(r, c))
                it->setText(ToQ(CStringTool::GetField(headerRows[static_cast<size_t>(r)], '\t', c)));
    SetColumnWidths(widths);
}

std::vector<int> CQlGridCtrl::GetColumnWidths() const
{
    std::vector<int> widths;
    for (int c = 0; c < columnCount(); ++c)
        widths.push_back(columnWidth(c));
    // The closing 0 is the end WidthFromList looks for, so the result can be handed back to
    // SetColumnWidths.
    widths.push_back(0);
    return widths;
}

void CQlGridCtrl::ClearChangeMarks()
{
    for (int r = m_fixedRows; r < rowCount(); ++r)
        for (int c = m_fixedColumns; c < columnCount(); ++c)
            if (CellBackground(r, c) == kChangeMark)
                SetBackground(r, c, kDefaultBackground);
}

void CQlGridCtrl::SetCellBold(int row, int column)
{
    if (QTableWidgetItem* it = Item(row, column)) {
        QFont f = it->font();
        f.setWeight(QFont::Bold);
        it->setFont(f);
    }
}

void CQlGridCtrl::ModifyCellState(int row, int column, unsigned add, unsigned remove)
{
    QTableWidgetItem* it = Item(row, column);
    if (!it)
        return;
    // Removing wins over adding when a bit is in both masks. From state 1, add 2 and remove 1 give
    // 2.
    const unsigned state = (GetCellState(row, column) | add) & ~remove;
    // Fixed cells keep their flags, so no call can make a header editable; their modified bit is
    // still stored.
    if (!IsFixedCell(row, column)) {
        Qt::ItemFlags flags = it->flags();
        flags.setFlag(Qt::ItemIsEditable, !(state & StateReadOnly));
        it->setFlags(flags);
    }
    it->setData(kModifiedRole, (state & StateModified) != 0);
}

unsigned CQlGridCtrl::GetCellState(int row, int column) const
{
    const QTableWidgetItem* it = Item(row, column);
    if (!it)
        return 0;
    unsigned state = 0;
    if (!(it->flags() & Qt::ItemIsEditable))
        state |= StateReadOnly;
    if (it->data(kModifiedRole).toBool())
        state |= StateModified;
    return state;
}

void CQlGridCtrl::MarkCellRed(int row, int column)
{
    SetBackground(row, column, kRed);
}

void CQlGridCtrl::MarkCellRedIf(int row, int column, bool red)
{
    // False resets to the default from any colour, so it also wipes a change mark or the read-only
    // colour.
    SetBackground(row, column, red ? kRed : kDefaultBackground);
}

void CQlGridCtrl::MarkCellPale(int row, int column)
{
    SetBackground(row, column, kPale);
}

void CQlGridCtrl::commitData(QWidget* editor)
{
    // A handler that takes the focus from the editor (a dialog, a message) makes it commit the
    // same entry again: the entry is taken once.
    if (m_committing)
        return;
    m_committing = true;
    {
        // A refused cell is told after the commit: a box's event loop in here closes the editor
        // under the view, which then goes on with an editor that is gone.
        CRefusalNotice::Hold hold;
        QTableWidget::commitData(editor);
        const QModelIndex index = currentIndex();
        if (index.isValid())
            emit EndLabelEdit(index.row(), index.column());
    }
    // Cleared after the inner block, so a commit raised while the hold is being released is still
    // ignored.
    m_committing = false;
}

void CQlGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Moving on to the next cell tells the page, which takes the cells again.
    CRefusalNotice::Hold hold;
    QTableWidget::closeEditor(editor, hint);
}

bool CQlGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A click on the current cell opens its editor once no double click has come. The view's
    // own wait drops the keys typed meanwhile; this one gives way to them: a key typed however
    // soon after the click opens the editor at once and goes into it.
    if (trigger == SelectedClicked && (editTriggers() & SelectedClicked) && state() != EditingState && index.isValid()
        && (index.flags() & Qt::ItemIsEditable) && (index.flags() & Qt::ItemIsEnabled)
        && selectionModel()->isSelected(index)) {
        m_clicked = index;
        m_clickEdit->start(QApplication::doubleClickInterval());
        return true;
    }
    // A double click, a key, or another cell ends the wait.
    if (trigger != SelectedClicked)
        m_clickEdit->stop();
    return QTableWidget::edit(index, trigger, event);
}

bool CQlGridCtrl::WaitsForADoubleClick() const
{
    return m_clickEdit->isActive();
}

void CQlGridCtrl::EndEdit()
{
    // An open editor is a child of the viewport and has the focus. A focus widget elsewhere, such
    // as an editor in another grid, is not this grid's to take.
    QWidget* editor = QApplication::focusWidget();
    if (state() != EditingState || !editor || editor->parentWidget() != viewport())
        return;
    // Commit first: closing lets the editor go along with its entry. NoHint keeps the current cell
    // where it is.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The wait for a double click ends where the keyboard can no longer reach the table: an editor
// opened then would take keys typed on another page or in another field.
void CQlGridCtrl::hideEvent(QHideEvent* event)
{
    m_clickEdit->stop();
    QTableWidget::hideEvent(event);
}

void CQlGridCtrl::focusOutEvent(QFocusEvent* event)
{
    m_clickEdit->stop();
    QTableWidget::focusOutEvent(event);
}

void CQlGridCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_clickEdit->stop();
    QTableWidget::changeEvent(event);
}

void CQlGridCtrl::keyPressEvent(QKeyEvent* event)
{
    QTableWidget::keyPressEvent(event);
    // The bit test also accepts further modifiers, so Ctrl+Shift+U sends the command too.
    if (event->key() == Qt::Key_U && (event->modifiers() & Qt::ControlModifier))
        emit ParentCommand(kCommandCtrlU);
}
