/*
 * Paints a label by itself from stored settings instead of leaving it to QLabel. The setters only
 * record a value and ask for a repaint where the look changes; paintEvent then puts background,
 * status picture, text and frame together in that order. Flashing is a timer that toggles
 * m_flashOn, which the painting and BackgroundColor read along with the flash mode. Mouse presses
 * are turned into a signal, an opened address or both.
 */
#include "common/ui/Label.h"

#include "common/ui/ResourcePictures.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>

CLabel::CLabel(QWidget* parent) : QLabel(parent), m_flashTimer(new QTimer(this))
{
    // Copied once, so later palette changes do not reach the text colour.
    m_textColour = palette().color(QPalette::WindowText);
    // One phase lasts 500 ms, so a full on and off cycle takes a second.
    m_flashTimer->setInterval(500);
    connect(m_flashTimer, &QTimer::timeout, this, [this] {
        m_flashOn = !m_flashOn;
        update();
    });
}

CLabel::~CLabel() = default;

QColor CLabel::ButtonFace() const
{
    return palette().color(QPalette::Window);
}

QColor CLabel::BackgroundColor() const
{
    // In the off phase the button face replaces the set colour, which is what makes the background
    // flash.
    if (m_flashMode == FlashMode::Background && !m_flashOn)
        return ButtonFace();
    return m_bkColour.isValid() ? m_bkColour : ButtonFace();
}

CLabel& CLabel::SetBkColor(const QColor& colour, const QColor& second, bool gradient)
{
    m_bkColour = colour;
    m_gradientColour = second;
    // A blend needs a valid end colour; without one the plain colour is used.
    m_gradient = gradient && second.isValid();
    update();
    return *this;
}

CLabel& CLabel::SetTextColor(const QColor& colour)
{
    m_textColour = colour;
    update();
    return *this;
}

CLabel& CLabel::SetText(const QString& text)
{
    setText(text);
    update();
    return *this;
}

CLabel& CLabel::SetFontBold(bool bold)
{
    // The font setters change one property on a copy of the current font, so their calls add up in
    // any order.
    QFont f = font();
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return SetFont(f);
}

CLabel& CLabel::SetFontName(const QString& face)
{
    QFont f = font();
    f.setFamily(face);
    return SetFont(f);
}

CLabel& CLabel::SetFontUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    return SetFont(f);
}

CLabel& CLabel::SetFontItalic(bool on)
{
    QFont f = font();
    f.setItalic(on);
    return SetFont(f);
}

CLabel& CLabel::SetFontSize(int points)
{
    QFont f = font();
    // QFont accepts only sizes above zero, so anything else becomes 1.
    f.setPointSize(points > 0 ? points : 1);
    return SetFont(f);
}

CLabel& CLabel::SetFont(const QFont& font)
{
    setFont(font);
    update();
    return *this;
}

void CLabel::UpdateFrame()
{
    // Sunken wins over the border. Both flags are kept, so switching sunken off brings a border
    // set earlier back.
    if (m_sunken)
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (m_border)
        setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        setFrameStyle(QFrame::NoFrame);
    update();
}

CLabel& CLabel::SetSunken(bool on)
{
    m_sunken = on;
    UpdateFrame();
    return *this;
}

CLabel& CLabel::SetBorder(bool on)
{
    m_border = on;
    UpdateFrame();
    return *this;
}

CLabel& CLabel::SetTransparent(bool on)
{
    // Without a background fill, flashing the background has no visible effect.
    m_transparent = on;
    update();
    return *this;
}

void CLabel::StartFlash(FlashMode mode, bool on)
{
    // Each start or stop begins in the on phase, so a label that stops flashing is not left
    // hidden.
    m_flashOn = true;
    if (on) {
        // There is one mode and one timer: starting a second kind of flashing replaces the first.
        m_flashMode = mode;
        // Switching off a mode that is not the running one leaves the flashing alone.
        m_flashTimer->start();
    } else if (m_flashMode == mode) {
        m_flashMode = FlashMode::None;
        m_flashTimer->stop();
    }
    update();
}

CLabel& CLabel::FlashText(bool on)
{
    StartFlash(FlashMode::Text, on);
    return *this;
}

CLabel& CLabel::FlashBackground(bool on)
{
    StartFlash(FlashMode::Background, on);
    return *this;
}

CLabel& CLabel::SetLink(bool on, bool notify)
{
    // Shared with SetMailLink, as is the notify flag: the later call decides both. Passing false
    // and true gives a label that only emits clicked().
    m_linkMode = on ? LinkMode::Web : LinkMode::None;
    m_notify = notify;
    return *this;
}

CLabel& CLabel::SetMailLink(bool on, bool notify)
{
    m_linkMode = on ? LinkMode::Mail : LinkMode::None;
    m_notify = notify;
    return *this;
}

CLabel& CLabel::SetLinkText(const QString& link)
{
    m_linkText = link;
    return *this;
}

CLabel& CLabel::SetLinkCursor(const QCursor& cursor)
{
    setCursor(cursor);
    return *this;
}

CLabel& CLabel::SetText3D(bool on, Text3DDirection direction)
{
    m_text3D = on;
    m_3DDirection = direction;
    update();
    return *this;
}

CLabel& CLabel::SetRotationAngle(int degrees, bool rotate)
{
    m_angle = degrees;
    m_rotate = rotate;
    update();
    return *this;
}

CLabel& CLabel::SetText3DHiliteColor(const QColor& colour)
{
    m_hiliteColour = colour;
    update();
    return *this;
}

CLabel& CLabel::SetStatus(LabelLight status)
{
    m_status = status;
    switch (status) {
    case LabelLight::Green:
        m_bkColour = QColor(0, 255, 0);
        break;
    case LabelLight::Red:
        m_bkColour = QColor(255, 0, 0);
        break;
    case LabelLight::DarkGreen:
        m_bkColour = QColor(0, 128, 0);
        break;
    // An invalid colour makes BackgroundColor fall back to the button face.
    default:
        m_bkColour = QColor();
        break;
    }
    // The light takes the place of any colour or blend set through SetBkColor.
    m_gradient = false;
    update();
    return *this;
}

int CLabel::StatusPictureId() const
{
    switch (m_status) {
    case LabelLight::Green:
        return 139;
    case LabelLight::Red:
        return 140;
    case LabelLight::DarkGreen:
        return 142;
    default:
        return 0;
    }
}

void CLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = contentsRect();
    const QColor background = BackgroundColor();

    if (!m_transparent) {
        // In the off phase of a background flash the blend gives way to the plain fill below.
        if (m_gradient && !(m_flashMode == FlashMode::Background && !m_flashOn)) {
            // At most 100 bands, and never more than there are pixels across.
            const int bands = qMax(1, qMin(area.width(), 100));
            for (int i = 0; i < bands; ++i) {
                // Runs from 0 in the first band to 1 in the last, so both end colours appear
                // unmixed; a single band avoids the division by zero.
                const double t = bands > 1 ? double(i) / (bands - 1) : 0.0;
                const QColor c(int(m_bkColour.red() + t * (m_gradientColour.red() - m_bkColour.red())),
                               int(m_bkColour.green() + t * (m_gradientColour.green() - m_bkColour.green())),
                               int(m_bkColour.blue() + t * (m_gradientColour.blue() - m_bkColour.blue())));
                // Each band ends where the next begins, so rounding leaves no gaps: at width 250,
                // band 50 covers 125 up to 127 and band 51 starts at 127.
                const int x0 = area.left() + area.width() * i / bands;
                const int x1 = area.left() + area.width() * (i + 1) / bands;
                p.fillRect(QRect(x0, area.top(), x1 - x0, area.height()), c);
            }
        } else {
            p.fillRect(area, background);
        }
    }
    // An id of 0 means no light and skips the drawing.
    if (const int picture = StatusPictureId())
        p.drawPixmap(area.topLeft(), ResourcePictures::Bitmap(picture));

    const QString label = text();
    if (!label.isEmpty()) {
        p.setFont(font());
        const bool textHidden = m_flashMode == FlashMode::Text && !m_flashOn;
        int flags = static_cast<int>(alignment());
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        if (label.contains(QLatin1Char('\t')))
            flags |= Qt::TextExpandTabs;
        auto drawAt = [&](const QPoint& offset, const QColor& colour) {
            p.setPen(colour);
            if (m_rotate) {
                p.save();
                p.translate(area.center() + offset);
                // QPainter turns clockwise for positive angles; the minus makes positive degrees
                // turn the text anticlockwise.
                p.rotate(-m_angle);
                // Centred on the translated origin and twice the area's size, leaving room for the
                // turned text: an area of 100 by 20 gives a box from -100, -20 measuring 200 by
                // 40. The label's alignment and wrapping do not apply here.
                const QRect box(-area.width(), -area.height(), 2 * area.width(), 2 * area.height());
                p.drawText(box, Qt::AlignCenter, label);
                p.restore();
            } else {
                p.drawText(area.translated(offset), flags, label);
            }
        };
        // The hidden phase draws the text in the background colour and leaves out the highlight.
        drawAt(QPoint(0, 0), textHidden ? background : m_textColour);
        if (m_text3D && !textHidden) {
            // The highlight is a second copy, shifted by one pixel both ways and drawn over the
            // first.
            const int d = m_3DDirection == Text3DDirection::DownRight ? 1 : -1;
            drawAt(QPoint(d, d), m_hiliteColour);
        }
    }
    drawFrame(&p);
}

void CLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Emitted before the address is read, so a directly connected slot can still change what
        // this click opens.
        if (m_notify)
            emit clicked();
        // fromUserInput also accepts an address typed without a scheme.
        if (m_linkMode == LinkMode::Web)
            QDesktopServices::openUrl(QUrl::fromUserInput(m_linkText.isEmpty() ? text() : m_linkText));
        else if (m_linkMode == LinkMode::Mail)
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + text()));
    }
    QLabel::mousePressEvent(event);
}
