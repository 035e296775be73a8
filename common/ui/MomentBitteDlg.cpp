/*
 * Builds a small window with a bold caption beside a ring of dots that turns as long as it is
 * visible. The ring's timer runs between its show and hide events and moves one step at each
 * timeout, and painting derives every dot's opacity from that step. Timeouts and repaints need the
 * event loop, so the ring stands still while the caller's work keeps events from running.
 */
#include "common/ui/MomentBitteDlg.h"

#include "common/ui/ControlIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A turning ring of dots while the window is visible.
class BusyAnimation : public QWidget
{
public:
    explicit BusyAnimation(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this))
    {
        setFixedSize(40, 40);
        m_timer->setInterval(100);
        QObject::connect(m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % 12;
            update();
        });
    }

protected:
    void showEvent(QShowEvent*) override { m_timer->start(); }
    void hideEvent(QHideEvent*) override { m_timer->stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        p.setPen(Qt::NoPen);
        // The dot at the current step is opaque and those behind it fade: with m_step 2, dot 2 has
        // age 0 and alpha 255, dot 3 has age 11 and alpha 57. Adding 12 keeps the remainder from
        // going negative.
        for (int i = 0; i < 12; ++i) {
            const int age = (m_step - i + 12) % 12;
            p.setBrush(QColor(40, 80, 160, 255 - age * 18));
            p.drawEllipse(QPointF(0, -14), 3, 3);
            p.rotate(30);
        }
    }

private:
    QTimer* m_timer;
    int m_step = 0;
};

} // namespace

CMomentBitteDlg::CMomentBitteDlg(QWidget* parent) : CqlDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Moment bitte!"));
    auto* text = new QLabel(QStringLiteral("Moment bitte!"), this);
    ControlIds::Set(text, kTextId);
    QFont big = text->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    text->setFont(big);
    auto* animation = new BusyAnimation(this);
    ControlIds::Set(animation, kAnimationId);

    auto* row = new QHBoxLayout;
    row->addWidget(animation);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    // OK and Cancel belong to the window but end nothing, so they stay out of sight.
    QBoxLayout* buttons = MakeOkCancelRow();
    layout->addLayout(buttons);
    GetDlgItem(IDOK)->hide();
    GetDlgItem(IDCANCEL)->hide();
}

CMomentBitteDlg::~CMomentBitteDlg() = default;

bool CMomentBitteDlg::Create()
{
    // Returns at once, unlike exec(), so the caller can go on working.
    show();
    return true;
}

bool CMomentBitteDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    return true;
}
