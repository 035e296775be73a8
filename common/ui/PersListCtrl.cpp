#include "common/ui/PersListCtrl.h"

#include "common/ui/HeaderWidths.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/ui/UiContext.h"

#include <QHeaderView>

CPersListCtrl::CPersListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
}

CPersListCtrl::~CPersListCtrl()
{
    SaveColumnWidths();
}

void CPersListCtrl::LoadColumnWidths(const std::string& section, const std::string& key, const std::string& defaultText)
{
    m_section = section;
    m_key = key;
    ApplyColumnWidthsText(UiContext::Current().GetProfileString(section, key, defaultText));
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
