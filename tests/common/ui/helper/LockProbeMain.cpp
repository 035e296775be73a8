// Shows a status bar with the lock indicators on the X display of its environment, switches
// Caps Lock on and off through the keyboard extension and prints what the panes show each time.
#include "common/ui/LockIndicators.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QtGui/qguiapplication_platform.h>

#include <cstdio>

#include <X11/XKBlib.h>

namespace {

void Report(const CLockIndicators& indicators)
{
    // Longer than the panes' polling interval.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("caps=%s num=%s scroll=%s\n", indicators.Pane(0)->text().toUtf8().constData(),
                indicators.Pane(1)->text().toUtf8().constData(), indicators.Pane(2)->text().toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) {
        std::printf("no X display\n");
        return 1;
    }
    Display* display = x11->display();
    QMainWindow window;
    const CLockIndicators* indicators = new CLockIndicators(window.statusBar());
    window.show();
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
    XSync(display, False);
    Report(*indicators);
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask, LockMask);
    XSync(display, False);
    Report(*indicators);
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
    XSync(display, False);
    Report(*indicators);
    return 0;
}
