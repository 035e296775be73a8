/*
 * Converts between a window and six integers that hold its normal rectangle and maximized state.
 * Save runs Capture and writes the result to the profile, while Restore reads the profile and
 * hands the values to Apply. Callers with their own storage can use Capture and Apply directly.
 */
#include "common/ui/FramePlacement.h"

#include "common/ui/UiContext.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;

} // namespace

// The order is fixed: Apply and Capture address the values by position, so index 2 must stay the
// left edge and index 4 the right.
const char* const FramePlacement::Keys[6] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};

bool FramePlacement::Restore(QWidget* frame, const std::string& section, QSize minimum)
{
    UiContext& profile = UiContext::Current();
    Values stored{};
    for (int i = 0; i < 6; ++i) {
        stored[i] = profile.GetProfileInt(section, Keys[i], -1);
        // -1 is the default asked for above and so marks a missing key; one is enough to give up
        // before the frame is touched.
        if (stored[i] == -1)
            return false;
    }
    return Apply(frame, stored, minimum);
}

void FramePlacement::Save(const QWidget* frame, const std::string& section)
{
    UiContext& profile = UiContext::Current();
    const Values values = Capture(frame);
    for (int i = 0; i < 6; ++i)
        profile.WriteProfileInt(section, Keys[i], values[i]);
}

bool FramePlacement::Apply(QWidget* frame, const Values& stored, QSize minimum)
{
    if (std::find(stored.begin(), stored.end(), -1) != stored.end())
        return false;
    // Right and bottom are exclusive, matching left + width in Capture: 100 and 900 give a width
    // of 800.
    const int width = stored[4] - stored[2];
    const int height = stored[5] - stored[3];
    if (width <= 0 || height <= 0)
        return false;
    // A window stored beyond the screen's edge is pulled back so that it can be reached.
    int icon = frame->style()->pixelMetric(QStyle::PM_LargeIconSize);
    if (icon <= 0)
        icon = 32;
    int x1 = stored[2];
    int y1 = stored[3];
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a screen 1920 wide with a 32 pixel icon, a left edge of 2500 becomes 1888.
        x1 = std::min(x1, screen->geometry().width() - icon);
        y1 = std::min(y1, screen->geometry().height() - icon);
    }
    // Set before maximizing, so that this rectangle is the one the window returns to. A default
    // `minimum` is -1 by -1 and changes nothing.
    frame->setGeometry(x1, y1, std::max(width, minimum.width()), std::max(height, minimum.height()));
    if (stored[1] == kShowMaximized)
        frame->setWindowState(frame->windowState() | Qt::WindowMaximized);
    return true;
}

FramePlacement::Values FramePlacement::Capture(const QWidget* frame)
{
    const QRect normal = frame->normalGeometry().isValid() ? frame->normalGeometry() : frame->geometry();
    return {0,
            frame->isMaximized() ? kShowMaximized : kShowNormal,
            normal.left(),
            normal.top(),
            normal.left() + normal.width(),
            normal.top() + normal.height()};
}
