#include "common/ui/PersListCtrl.h"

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

void CPersListCtrl::LoadColumnWidths(const std::string& section, const std::string& key,
                                     const std::string& defaultText)
{
    m_section = section;
    m_key = key;
    ApplyColumnWidthsText(UiContext::Current().GetProfileString(section, key, defaultText));
}

void CPersListCtrl::ApplyColumnWidthsText(const std::string& text)
{
    QHeaderView* h = header();
    for (int i = 0; i < h->count(); ++i) {
        const std::string field = CStringTool::GetField(text, ';', i);
        if (field.empty())
            break;
        const int width = qnum::ToInt(field);
        if (width <= 0) {
            h->hideSection(i);
        } else {
            h->showSection(i);
            h->resizeSection(i, width);
        }
    }
}

std::string CPersListCtrl::ColumnWidthsText() const
{
    std::string text;
    const QHeaderView* h = header();
    for (int i = 0; i < h->count(); ++i)
        text += qnum::FormatInt(h->isSectionHidden(i) ? 0 : h->sectionSize(i)) + ";";
    return text;
}

bool CPersListCtrl::SaveColumnWidths()
{
    if (m_section.empty() || m_key.empty())
        return false;
    return UiContext::Current().WriteProfileString(m_section, m_key, ColumnWidthsText());
}
