#pragma once

#include <QObject>

#include <optional>

class QLabel;
class QStatusBar;
class QTimer;

// The Caps Lock, Num Lock and Scroll Lock panes of a status bar. Where the display reports the
// keyboard's lock states (X11 with its keyboard extension) a pane shows its text while the lock
// is on; elsewhere the panes stay empty.
class CLockIndicators : public QObject
{
    Q_OBJECT
public:
    struct Locks
    {
        bool caps = false;
        bool num = false;
        bool scroll = false;
        bool operator==(const Locks& other) const
        {
            return caps == other.caps && num == other.num && scroll == other.scroll;
        }
    };

    // Adds the three panes to the right of the bar and keeps them up to date.
    explicit CLockIndicators(QStatusBar* bar);

    // The keyboard's lock states, or nothing where the display does not report them.
    static std::optional<Locks> ReadLocks();

    QLabel* Pane(int i) const { return m_panes[i]; }
    // Reads the states now and shows them.
    void Update();

private:
    QLabel* m_panes[3] = {};
    QTimer* m_timer = nullptr;
    std::optional<Locks> m_shown;
};
