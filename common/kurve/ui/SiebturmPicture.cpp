/*
 * Paints a tower as a stack of labelled blocks, from the bottom edge of the widget upwards.
 * SetSizes keeps the sizes and asks for a repaint, and paintEvent works out the measures from the
 * current widget size.
 */
#include "common/kurve/ui/SiebturmPicture.h"

#include "common/Translate.h"
#include "common/ui/DialogTools.h"

#include <QPainter>
#include <QPalette>

SiebturmPicture::SiebturmPicture(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(140, 240);
}

void SiebturmPicture::SetSizes(const std::vector<std::string>& sizes)
{
    m_sizes = sizes;
    update();
}

void SiebturmPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A height of 240 gives blocks of 12 pixels with a 9 pixel font; the lower limits keep both
    // legible in a small widget.
    const int h = std::max(8, height() / 20);
    const int rim = 4;
    const int left = 4 + rim;
    const int w = width() - 2 * left;
    const QColor body = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::HighlightedText);
    const QColor face = palette().color(QPalette::Button);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(6, h - 3));
    font.setWeight(QFont::DemiBold);
    p.setFont(font);

    auto block = [&](int y, const QColor& fill, const QString& label) {
        p.fillRect(QRect(left, y, w, h), fill);
        p.fillRect(QRect(left - rim, y, w + 2 * rim, std::max(2, h / 5)), fill.darker(115));
        p.setPen(face);
        p.drawLine(left, y + h - 1, left + w, y + h - 1);
        p.setPen(text);
        p.drawText(QRect(left, y, w, h), Qt::AlignCenter, label);
    };
    int y = height() - h - 2;
    block(y, body.darker(130), ToQ(TranslatedText(7090, "Schale")));
    // Runs backwards, so the smallest size lies on the pan. At a height of 240 the pan is at 226,
    // the first sieve at 214 and the second at 202.
    for (auto it = m_sizes.rbegin(); it != m_sizes.rend(); ++it) {
        y -= h;
        block(y, body, ToQ(*it));
    }
    y -= h / 2;
    p.fillRect(QRect(left - rim, y, w + 2 * rim, h / 2), face.darker(110));
}
