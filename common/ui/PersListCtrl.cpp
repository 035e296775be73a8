/*
 * Keeps the column widths of a tree widget used as a flat list in the profile settings.
 * LoadColumnWidths comes first: it records where the widths are stored and whether any were found,
 * and that flag turns FitDefaultWidth and RequestWidthOfDefaultColumns into no-ops when they were.
 * Of these two, fit the columns first, since the requested width is the sum of their current
 * sizes.
 */
#include "common/ui/PersListCtrl.h"

#include "common/ui/HeaderWidths.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/ui/UiContext.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <cmath>

CPersListCtrl::CPersListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // A stretched last column would follow the window's width, and that size would then be stored.
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
}

// The header still exists here, because the QTreeWidget base is destroyed after this body.
CPersListCtrl::~CPersListCtrl()
{
    SaveColumnWidths();
}

void CPersListCtrl::LoadColumnWidths(const std::string& section, const std::string& key, const std::string& defaultText)
{
    m_section = section;
    m_key = key;
    const std::string stored = UiContext::Current().GetProfileString(section, key, "");
    m_widthsStored = !stored.empty();
    ApplyColumnWidthsText(m_widthsStored ? stored : defaultText);
}

void CPersListCtrl::FitDefaultWidth(int column, const QStringList& texts)
{
    if (m_widthsStored || column < 0 || column >= header()->count() || header()->isSectionHidden(column))
        return;
    // As the item view lays out a cell's text: a focus-frame margin and one pixel on each side.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // Starts from the present width, so a column can grow but not shrink. With a focus margin of 2
    // the cell margin is 2 * (2 + 1) = 6, and a text 50.3 wide needs 51 + 6 = 57.
    int width = std::max(header()->sectionSize(column), header()->sectionSizeHint(column));
    for (const QString& text : texts)
        width = std::max(width, static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text))) + margin);
    header()->resizeSection(column, width);
}

void CPersListCtrl::RequestWidthOfDefaultColumns()
{
    if (m_widthsStored)
        return;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    setMinimumWidth(header()->length() + 2 * frameWidth() + scrollBar);
}

void CPersListCtrl::ApplyColumnWidthsText(const std::string& text)
{
    HeaderWidths::Apply(header(), text);
}

std::string CPersListCtrl::ColumnWidthsText() const
{
    return HeaderWidths::ToText(header());
}

bool CPersListCtrl::SaveColumnWidths()
{
    if (m_section.empty() || m_key.empty())
        return false;
    return UiContext::Current().WriteProfileString(m_section, m_key, ColumnWidthsText());
}
