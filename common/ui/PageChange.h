#pragma once

#include <QObject>

#include <functional>

class QTabWidget;

// Where the page change of every tabbed window starts: as any command starts (CCommandStart), so
// a refusal waiting in the window, or one of a field of the page being left, stops it and the page
// stays. It is started before the tab widget turns the page: once the page is turned, its fields
// have lost the keyboard and their refusal would come over the next page. A user turns the page by
// a click or the wheel on a tab, the tab bar's arrow keys, the window's page keys (PageKeys) or a
// tab's letter; each is stopped before it reaches the tab widget. A page the program shows is put
// back when leaving the page before it is refused.
class CPageChange : public QObject
{
    Q_OBJECT
public:
    // Takes the fields of the page being left (its index); false when one was refused. By
    // default every number field of the page is taken.
    using Leave = std::function<bool(int page)>;
    // Runs once the page of that index is shown.
    using Shown = std::function<void(int page)>;

    // Guards the page changes of tabs and gives it the page keys; once for each tab widget.
    static void Install(QTabWidget* tabs, Leave leave = {}, Shown shown = {});
    // Shows the page as a user's command does; false when the page shown could not be left.
    static bool Show(QTabWidget* tabs, int index);
    // The window is being taken down: its handlers are not called again.
    static void Stop(QTabWidget* tabs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CPageChange(QTabWidget* tabs, Leave leave, Shown shown);
    static CPageChange* Of(const QTabWidget* tabs);
    // Whether the event turns the page of the tab widget when it arrives.
    bool TurnsThePage(const QObject* watched, const QEvent* event) const;
    // The command start of leaving the current page; true when it may be left.
    bool MayLeave();
    // MayLeave, noted for the page change that the event on its way brings.
    bool Start();
    void OnCurrentChanged(int index);

    QTabWidget* m_tabs;
    Leave m_leave;
    Shown m_shown;
    int m_current;
    bool m_started = false;
    bool m_turningBack = false;
};
