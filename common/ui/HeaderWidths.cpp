/*
 * Turns the section sizes of a header into text and sets them again from such a text, matching
 * sections by logical index rather than by their order on screen.
 */
#include "common/ui/HeaderWidths.h"

#include "common/Numbers.h"
#include "common/StringTool.h"

#include <QHeaderView>

std::string HeaderWidths::ToText(const QHeaderView* header)
{
    std::string text;
    if (!header)
        return text;
    // Widths 120 and 80 with a hidden column between them give "120;0;80;".
    for (int i = 0; i < header->count(); ++i)
        text += qnum::FormatInt(header->isSectionHidden(i) ? 0 : header->sectionSize(i)) + ";";
    return text;
}

void HeaderWidths::Apply(QHeaderView* header, const std::string& text)
{
    if (!header)
        return;
    for (int i = 0; i < header->count(); ++i) {
        const std::string field = CStringTool::GetField(text, ';', i);
        if (field.empty())
            break;
        const int width = qnum::ToInt(field);
        if (width <= 0) {
            header->hideSection(i);
        } else {
            header->showSection(i);
            header->resizeSection(i, width);
        }
    }
}
