#include "common/ui/FocusChain.h"

#include "common/ui/OptionTabStop.h"
#include "common/ui/ReadOnlyLook.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace {

// Marks an input that names another one.
constexpr const char* kCaption = "qaloCaption";

// An option of a group keeps its place in the chain whichever of the group takes Tab now.
bool TakesTab(const QWidget* w)
{
    if (w->focusPolicy() & Qt::TabFocus)
        return true;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && w->focusPolicy() != Qt::NoFocus && !OptionTabStop::GroupOf(button).empty();
}

class ReadingOrderWalk
{
public:
    explicit ReadingOrderWalk(QWidget* root) : m_root(root) { }

    std::vector<QWidget*> Run()
    {
        Contents(m_root);
        return m_order;
    }

private:
    // A widget whose own children are its parts (a spin box's edit, a list's viewport):
    // Tab stops at the widget, never inside it. A group box (checkable or not), a scroll area
    // and a tab widget hold inputs of their own.
    static bool IsWhole(const QWidget* w)
    {
        if (qobject_cast<const QScrollArea*>(w) || qobject_cast<const QTabWidget*>(w)
            || qobject_cast<const QGroupBox*>(w))
            return false;
        return TakesTab(w);
    }

    void Place(QWidget* w)
    {
        if (!w || w->isWindow() || !m_placed.insert(w).second)
            return;
        if (TakesTab(w) && !qobject_cast<QTabWidget*>(w) && !qobject_cast<QScrollArea*>(w))
            m_order.push_back(w);
        if (!IsWhole(w))
            Contents(w);
    }

    void Contents(QWidget* w)
    {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            Place(tabs->tabBar());
            for (int i = 0; i < tabs->count(); ++i)
                Place(tabs->widget(i));
            return;
        }
        if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            for (int i = 0; i < stack->count(); ++i)
                Place(stack->widget(i));
            return;
        }
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            Place(scroll->widget());
            return;
        }
        if (w->layout())
            Layout(w->layout());
        Unplaced(w);
    }

    void Item(QLayoutItem* item)
    {
        if (!item)
            return;
        if (QWidget* w = item->widget())
            Place(w);
        else if (QLayout* inner = item->layout())
            Layout(inner);
    }

    void Layout(QLayout* layout)
    {
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            Grid(grid);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            for (int row = 0; row < form->rowCount(); ++row)
                for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                    Item(form->itemAt(row, role));
        } else {
            const auto* box = qobject_cast<QBoxLayout*>(layout);
            const bool reversed =
                box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop);
            const int n = layout->count();
            for (int i = 0; i < n; ++i)
                Item(layout->itemAt(reversed ? n - 1 - i : i));
        }
    }

    struct Cell
    {
        int row, column, rowSpan, columnSpan, index;
    };

    // Rows by row, left to right. Where a cell spans several rows (a list beside some fields),
    // those rows are a block: the cells left of the tall one row by row, then its column, then
    // the cells right of it, as a reader takes a column beside a list.
    void Grid(QGridLayout* grid)
    {
        std::vector<Cell> cells;
        for (int i = 0; i < grid->count(); ++i) {
            Cell c{0, 0, 1, 1, i};
            grid->getItemPosition(i, &c.row, &c.column, &c.rowSpan, &c.columnSpan);
            c.rowSpan = std::max(c.rowSpan, 1);
            c.columnSpan = std::max(c.columnSpan, 1);
            cells.push_back(c);
        }
        const auto byRow = [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        };
        std::stable_sort(cells.begin(), cells.end(), byRow);
        for (std::size_t first = 0; first < cells.size();) {
            // The block: the rows that cells spanning rows tie together.
            int last = cells[first].row + cells[first].rowSpan - 1;
            std::size_t end = first + 1;
            for (; end < cells.size() && cells[end].row <= last; ++end)
                last = std::max(last, cells[end].row + cells[end].rowSpan - 1);
            std::vector<Cell> block(cells.begin() + static_cast<std::ptrdiff_t>(first),
                                    cells.begin() + static_cast<std::ptrdiff_t>(end));
            const auto tall = std::max_element(block.begin(), block.end(),
                                               [](const Cell& a, const Cell& b) { return a.rowSpan < b.rowSpan; });
            const int from = tall->column, to = tall->column + tall->columnSpan;
            const auto part = [&](const Cell& c) { return c.column < from ? 0 : c.column < to ? 1 : 2; };
            std::stable_sort(block.begin(), block.end(), [&](const Cell& a, const Cell& b) {
                return part(a) != part(b) ? part(a) < part(b) : byRow(a, b);
            });
            for (const Cell& c : block)
                Item(grid->itemAt(c.index));
            first = end;
        }
    }

    // Children that no layout places, by their position: rows from the top, then from the left.
    void Unplaced(QWidget* w)
    {
        std::vector<QWidget*> free;
        for (QObject* child : w->children())
            if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow() && !m_placed.count(c))
                free.push_back(c);
        std::stable_sort(free.begin(), free.end(), [](const QWidget* a, const QWidget* b) {
            const QRect ra = a->geometry(), rb = b->geometry();
            const bool sameRow = ra.top() < rb.bottom() && rb.top() < ra.bottom();
            if (!sameRow)
                return ra.top() < rb.top();
            return ra.left() < rb.left();
        });
        for (QWidget* c : free)
            Place(c);
    }

    QWidget* m_root;
    std::vector<QWidget*> m_order;
    std::set<QWidget*> m_placed;
};

// A field a user fills: no command button and no tab, nothing he can only look at, no caption
// of another field, and of a group of options the one Tab enters on.
bool IsField(const QWidget* w)
{
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w) || qobject_cast<const QTabBar*>(w))
        return false;
    if (w->property(kCaption).toBool() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    return !ReadOnlyLook::ReadOnlyOf(w).value_or(false);
}

bool Usable(const QWidget* w, const QWidget* root)
{
    return w->isVisibleTo(root) && w->isEnabledTo(root);
}

} // namespace

namespace FocusChain {

std::vector<QWidget*> ReadingOrder(QWidget* root)
{
    if (!root)
        return {};
    return ReadingOrderWalk(root).Run();
}

void Order(QWidget* root)
{
    const std::vector<QWidget*> order = ReadingOrder(root);
    for (QWidget* w : order) {
        // A text box would keep Tab as a character of its text: it passes it on instead.
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            plain->setTabChangesFocus(true);
        else if (auto* text = qobject_cast<QTextEdit*>(w))
            text->setTabChangesFocus(true);
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    OptionTabStop::Watch(root);
}

void MarkCaption(QWidget* input)
{
    if (input)
        input->setProperty(kCaption, true);
}

QWidget* FirstField(QWidget* root)
{
    for (QWidget* w : ReadingOrder(root))
        if (IsField(w) && Usable(w, root))
            return w;
    return nullptr;
}

void FocusFirstField(QWidget* root)
{
    if (!root)
        return;
    if (QWidget* chosen = root->window()->focusWidget(); chosen && root->isAncestorOf(chosen))
        return;
    if (QWidget* first = FirstField(root))
        first->setFocus(Qt::TabFocusReason);
}

} // namespace FocusChain
