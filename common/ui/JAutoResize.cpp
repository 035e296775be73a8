/*
 * Stores a window's outer frame, together with the primary screen's width, as one line of text in
 * the profile, and moves and sizes the window from it later. An object is attached once, which
 * restores the placement, and its owner calls SavePlacement before the window goes away. The
 * static functions do the work and can be used without an object.
 */
#include "common/ui/JAutoResize.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/ui/UiContext.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

int PrimaryScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

// Signed, so that positions left of or above the primary screen survive.
int Cut16(int value)
{
    // Keeps the low 16 bits and reads them as signed: -100 stays -100, while 70000 becomes 4464.
    return static_cast<int>(static_cast<short>(value & 0xFFFF));
}

} // namespace

void JAutoResize::Attach(QWidget* window, const std::string& name, int)
{
    // A second call is ignored, so the first name stays in force for saving.
    if (m_attached || !window)
        return;
    m_attached = true;
    m_name = name;
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && !m_name.empty())
        dialog->setSizeGripEnabled(true);
    RestorePlacement(window, m_name);
}

bool JAutoResize::SavePlacement(QWidget* window) const
{
    if (m_name.empty())
        return false;
    return SavePlacement(window, m_name);
}

std::string JAutoResize::PlacementText(int screenWidth, int x, int y, int width, int height)
{
    return qnum::FormatInt(Cut16(screenWidth)) + "," + qnum::FormatInt(Cut16(x)) + "," + qnum::FormatInt(Cut16(y)) + ","
        + qnum::FormatInt(Cut16(width)) + "," + qnum::FormatInt(Cut16(height));
}

bool JAutoResize::ParsePlacement(const std::string& text, int values[5])
{
    // Further fields after the fifth are ignored.
    if (CStringTool::GetFieldCount(text, ',') < 5)
        return false;
    for (int i = 0; i < 5; ++i) {
        const std::string field = CStringTool::GetField(text, ',', i);
        const qnum::IntScanResult scan = qnum::ScanInt(field);
        // Nothing at the start of the field could be read as a number. Entries of `values` before
        // this one are already overwritten, so callers must not use the array after false.
        if (scan.used == 0)
            return false;
        values[i] = static_cast<int>(scan.value);
    }
    return true;
}

bool JAutoResize::RestorePlacement(QWidget* window, const std::string& name)
{
    if (!window || name.empty())
        return false;
    int v[5];
    const std::string text = UiContext::Current().GetProfileString(kSection, name, std::string());
    // Parsing has to come first: `v` is uninitialised until it succeeds, and the other tests rely
    // on that.
    if (!ParsePlacement(text, v) || v[0] != PrimaryScreenWidth() || v[3] <= 199 || v[4] <= 199)
        return false;
    // The stored size is the outer frame; the window's own size leaves the frame out.
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // A frame of 816 around a window of 800 gives 16; a stored width of 1016 then becomes a resize
    // to 1000.
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    // move() places the outer frame, which is what SavePlacement recorded, so only the size needs
    // correcting.
    window->move(v[1], v[2]);
    window->resize(qMax(1, v[3] - extraW), qMax(1, v[4] - extraH));
    return true;
}

bool JAutoResize::SavePlacement(QWidget* window, const std::string& name)
{
    if (!window || name.empty())
        return false;
    const QRect frame = window->frameGeometry();
    return UiContext::Current().WriteProfileString(
        kSection, name, PlacementText(PrimaryScreenWidth(), frame.x(), frame.y(), frame.width(), frame.height()));
}
