/*
 * Draws only the rows in view, scrolling by whole rows vertically and by pixels horizontally.
 * Lines and drawer are held by reference and must outlive the widget.
 */
#include "brenlo/ui/StatListWidget.h"

#include "brenlo/StatLineDrawer.h"
#include "brenlo/StatZeichner.h"
#include "common/ui/QtDeviceContext.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

StatListWidget::StatListWidget(const std::vector<std::string>& lines, StatZeichner& zeichner, QWidget* parent)
    : QAbstractScrollArea(parent), m_lines(lines), m_zeichner(zeichner)
{
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
}

int StatListWidget::RowHeight() const
{
    return fontMetrics().height() + 6;
}

void StatListWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void StatListWidget::UpdateScrollBars()
{
    const int rows = static_cast<int>(m_lines.size());
    // Only whole rows count, but at least one: a height of 205 with rows of 20 gives 10, so 100
    // lines scroll from 0 to 90.
    const int visible = std::max(1, viewport()->height() / RowHeight());
    verticalScrollBar()->setRange(0, std::max(0, rows - visible));
    verticalScrollBar()->setPageStep(visible);
    // Widths are measured outside a paint event here, so a one-pixel image at the screen's
    // resolution serves as the device.
    QImage probe = QtDeviceContext::MakeImage(1, 1, logicalDpiX());
    QtDeviceContext dc(probe);
    m_extent = m_zeichner.TotalWidth(&dc) + 10;
    horizontalScrollBar()->setRange(0, std::max(0, m_extent - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void StatListWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    QtDeviceContext dc(painter);
    Font font;
    font.height = fontMetrics().height();
    font.faceName = this->font().family().toStdString();
    m_zeichner.SetFonts(font, font);
    dc.SetBkMode(BkMode::Transparent);
    const int height = RowHeight();
    const int left = -horizontalScrollBar()->value();
    // Rows reach at least to the viewport's right edge. An extent of 1000 scrolled by 300 in a
    // viewport of 400 runs from -300 to 700.
    const int right = std::max(m_extent, viewport()->width()) + left;
    const StatLineDrawer drawer(m_zeichner);
    const int first = verticalScrollBar()->value();
    // Stops at the first row that would start below the viewport, so a partly visible last row is
    // still drawn.
    for (int i = first, y = 0; i < static_cast<int>(m_lines.size()) && y < viewport()->height(); ++i, y += height)
        drawer.DrawLine(&dc, Rect{left, y, right, y + height}, m_lines[static_cast<std::size_t>(i)], nullptr);
}
