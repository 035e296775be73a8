/*
 * Shows a centred picture with a label until a flag allows it to go or the user clicks. The
 * constructor only prepares the timer; OnInitDialog starts it, and each tick then polls
 * m_mayClose, so SetMayClose hides nothing by itself.
 */
#include "common/ui/Splash.h"

#include "common/ui/ControlIds.h"
#include "common/ui/Label.h"
#include "common/ui/ResourcePictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

CSplash::CSplash(QWidget* parent) : CqlDialog(kTemplateId, parent), m_timer(new QTimer(this))
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    auto* picture = new QLabel(this);
    ControlIds::Set(picture, kPictureId);
    picture->setPixmap(ResourcePictures::Bitmap(168));
    picture->setFixedSize(ResourcePictures::BitmapSize(168));

    m_label = new CLabel(this);
    m_label->setText(QStringLiteral("Daten werden geladen ..."));
    ControlIds::Set(m_label, kLabelId);
    m_label->setAlignment(Qt::AlignCenter);

    // The label lies on the lower edge of the picture.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A child of the picture instead of a layout item, so the geometry counts from the picture's
    // corner: starting 30 above the lower edge and 24 high, it leaves 6 pixels below.
    m_label->setParent(picture);
    m_label->setGeometry(0, picture->height() - 30, picture->width(), 24);

    m_timer->setInterval(kCheckTimerMs);
    connect(m_timer, &QTimer::timeout, this, &CSplash::OnCheckTimer);
}

CSplash::~CSplash() = default;

bool CSplash::Create()
{
    show();
    return true;
}

bool CSplash::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    const QSize size = ResourcePictures::BitmapSize(168);
    resize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The screen's own offset is added because a primary screen need not begin at 0,0.
        move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
    m_timer->start();
    m_label->SetBkColor(QColor(0, 0, 0)).SetTextColor(QColor(255, 255, 0)).SetFontBold(true);
    return true;
}

void CSplash::OnCheckTimer()
{
    if (m_mayClose) {
        m_timer->stop();
        hide();
    }
}

void CSplash::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        // A click does not wait for m_mayClose.
        m_timer->stop();
        hide();
        return;
    }
    CqlDialog::mousePressEvent(event);
}
