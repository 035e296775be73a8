/*
 * Paints an edit without focus with the formatted form of its token, while text() stays the raw
 * token. With the focus, QLineEdit's own painting takes over, so the user edits the token itself.
 */
#include "common/ui/SollEdit.h"

#include "common/NumberText.h"
#include "common/ui/DialogTools.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

CSollEdit::CSollEdit(QWidget* parent) : QLineEdit(parent)
{
    setFont(QApplication::font());
}

QString CSollEdit::DisplayText() const
{
    return ToQ(FormatRequirementValue(FromQ(text()), 1));
}

void CSollEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, this);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Text wider than the contents rectangle ends in an ellipsis instead of being cut off.
    const QString shown = fontMetrics().elidedText(DisplayText(), Qt::ElideRight, area.width());
    p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, shown);
}
