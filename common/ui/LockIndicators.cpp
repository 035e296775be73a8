/*
 * Keeps three status bar panes in step with the keyboard's lock keys by polling. The constructor
 * creates the panes, then calls Update once; the timer is started only if that first reading
 * delivered states. From then on Update reads the locks on each tick and touches the panes only
 * when something changed.
 */
#include "common/ui/LockIndicators.h"

#include "common/Translate.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#if defined(QALO_HAVE_X11) && QT_CONFIG(xcb)
// Last: the X11 headers define macros (None, Bool, Status) that Qt's headers must not see.
#include <X11/XKBlib.h>
#endif

namespace {

// The framework's indicator ids and texts.
struct Indicator
{
    // Looks up the translated text; `german` is passed along with it.
    int id;
    const char* german;
};
// Same order as the panes, the `on` array in Update and the names in ReadLocks: caps, num, scroll.
constexpr Indicator kIndicators[3] = {{59137, "UF"}, {59138, "NUM"}, {59139, "RF"}};

// Polling, because the lock keys may be pressed while another window has the focus.
constexpr int kPollMilliseconds = 250;

} // namespace

CLockIndicators::CLockIndicators(QStatusBar* bar) : QObject(bar)
{
    for (int i = 0; i < 3; ++i) {
        m_panes[i] = new QLabel(bar);
        m_panes[i]->setAlignment(Qt::AlignCenter);
        const QString text = QString::fromStdString(TranslatedText(kIndicators[i].id, kIndicators[i].german));
        // Room for the text plus two wide letters is reserved now, so the bar does not shift when
        // a pane is emptied or filled.
        m_panes[i]->setMinimumWidth(m_panes[i]->fontMetrics().horizontalAdvance(text + QStringLiteral("MM")));
        bar->addPermanentWidget(m_panes[i]);
    }
    Update();
    if (m_shown) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &CLockIndicators::Update);
        m_timer->start(kPollMilliseconds);
    }
}

void CLockIndicators::Update()
{
    const std::optional<Locks> locks = ReadLocks();
    // Before the timer exists the panes are always written, so the first call is not skipped even
    // when it reads nothing and m_shown is empty too.
    if (locks == m_shown && m_timer)
        return;
    m_shown = locks;
    // Without a reading all three are false and the panes are cleared.
    const bool on[3] = {locks && locks->caps, locks && locks->num, locks && locks->scroll};
    for (int i = 0; i < 3; ++i)
        m_panes[i]->setText(on[i] ? QString::fromStdString(TranslatedText(kIndicators[i].id, kIndicators[i].german))
                                  : QString());
}

std::optional<CLockIndicators::Locks> CLockIndicators::ReadLocks()
{
#if defined(QALO_HAVE_X11) && QT_CONFIG(xcb)
    // Null when the application runs on another platform plugin than X11, for example Wayland.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    static const char* const names[3] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    Locks locks;
    bool* flags[3] = {&locks.caps, &locks.num, &locks.scroll};
    for (int i = 0; i < 3; ++i) {
        // True asks for an existing atom only; a name the server does not know gives 0, and that
        // lock stays reported as off.
        const Atom atom = XInternAtom(display, names[i], True);
        int on = 0;
        if (atom != 0 && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
            *flags[i] = on != 0;
    }
    return locks;
#else
    return std::nullopt;
#endif
}
