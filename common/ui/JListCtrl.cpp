/*
 * Sets up a table view as a plain row list and scales its font and row height by percentages. The
 * first SetScale call fixes the scaled font and measures the row height that belongs to it; every
 * later row height is computed from that base, so repeated calls do not add up.
 */
#include "common/ui/JListCtrl.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

int JListCtrl::MeasuredRowHeight() const
{
    // What the item delegate asks for a line of text in the list's font.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.font = font();
    option.fontMetrics = QFontMetrics(font());
    option.text = QStringLiteral("Xg");
    option.features |= QStyleOptionViewItem::HasDisplay;
    // The empty contents size leaves it to the style to work out the height from the option's
    // text, font and features, so all of them must be set before.
    const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    return qMax(1, size.height());
}

JListCtrl::JListCtrl(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // Without this the style's own minimum would keep narrow columns wider than asked.
    horizontalHeader()->setMinimumSectionSize(0);
    m_firstRowHeight = verticalHeader()->defaultSectionSize();
}

int JListCtrl::ScaledHeight(int height, int percent)
{
    const long long product = static_cast<long long>(height) * percent;
    // Integer division cuts towards zero, so half the divisor is added with the product's sign: 15
    // at 150 percent is 2250, then 2300, giving 23; -15 gives -23.
    const long long half = product >= 0 ? 50 : -50;
    return static_cast<int>((product + half) / 100);
}

void JListCtrl::SetScale(int fontPercent, int rowPercent)
{
    m_fontPercent = fontPercent;
    m_rowPercent = rowPercent;
    // Later calls skip this block: they change the row height but leave the font as it is.
    if (!m_hasScaledFont) {
        const QFont parentFont = parentWidget() ? parentWidget()->font() : font();
        // QFontInfo gives a pixel height even when the parent's font was set in points.
        const int height = QFontInfo(parentFont).pixelSize();
        m_scaledFont = font();
        m_scaledFont.setPixelSize(qMax(1, ScaledHeight(height, fontPercent)));
        m_hasScaledFont = true;
        // Must precede the measurement, which reads font().
        setFont(m_scaledFont);
        // Rows are measured again with the new font; that height is the base of the scale.
        m_firstRowHeight = MeasuredRowHeight();
    }
    // A base of 20 at 150 percent gives rows of 30; the lower limit of 1 keeps rows from vanishing
    // at tiny percentages.
    verticalHeader()->setDefaultSectionSize(rowPercent == 100 ? m_firstRowHeight
                                                              : qMax(1, ScaledHeight(m_firstRowHeight, rowPercent)));
}

void JListCtrl::SelectListFont(QPainter& painter) const
{
    painter.setFont(ListFont());
}
