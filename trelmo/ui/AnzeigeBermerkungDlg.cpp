/*
 * Shows a small tooltip-like window with a title bar and a text below it. SetTexts both fills it
 * and decides whether it is visible, while ShowNear only moves it.
 */
#include "trelmo/ui/AnzeigeBermerkungDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"

#include <QPalette>
#include <QVBoxLayout>

CAnzeigeBermerkungDlg::CAnzeigeBermerkungDlg(QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_title(new CLabel(this)), m_text(new CLabel(this))
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    // Keeps the focus in the window the user is working in when this one appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ControlIds::Set(m_title, kTitleId);
    ControlIds::Set(m_text, kTextId);
    m_title->setContentsMargins(4, 2, 4, 2);
    m_text->setContentsMargins(4, 4, 4, 4);
    m_text->setWordWrap(false);
    auto* layout = new QVBoxLayout(this);
    // The one-pixel margin lets the grey background set below show through as a frame.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    const QPalette palette = QWidget::palette();
    m_title->SetBkColor(palette.color(QPalette::Active, QPalette::Highlight))
        .SetTextColor(palette.color(QPalette::Active, QPalette::HighlightedText))
        .SetFontBold(true);
    m_text->SetBkColor(QColor(0xFF, 0xFF, 0xBF)).SetTextColor(QColor(0, 0, 0));
    setStyleSheet(QStringLiteral("CAnzeigeBermerkungDlg { background: #808080; }"));
}

CAnzeigeBermerkungDlg::~CAnzeigeBermerkungDlg() = default;

void CAnzeigeBermerkungDlg::SetTexts(const std::string& title, const std::string& text)
{
    m_title->setText(ToQ(title));
    m_text->setText(ToQ(text));
    // An empty text hides the window even when a title is given.
    if (text.empty()) {
        hide();
        return;
    }
    // Fits the window to the new texts before it is shown; otherwise it could keep the size of the
    // previous ones.
    adjustSize();
    show();
}

void CAnzeigeBermerkungDlg::ShowNear(const QPoint& screenPoint)
{
    // Offset 20 pixels right and 10 up, so the window's corner is not on the point itself.
    move(screenPoint + QPoint(20, -10));
}

std::string CAnzeigeBermerkungDlg::Title() const
{
    return FromQ(m_title->text());
}

std::string CAnzeigeBermerkungDlg::Text() const
{
    return FromQ(m_text->text());
}
