#pragma once

#include <QObject>

#include <functional>

class QTabWidget;

// Ctrl+Tab and Ctrl+Shift+Tab show the next and the previous page of a tab widget from whatever
// input of its window has the keyboard. The tab widget steps its pages by these keys only when
// the input leaves them to it; a combo box, a table or a text field keeps them (a table scrolls
// by them), so they are shortcuts of the window, taken before the input sees them. The keyboard
// goes along to the page shown when its input is hidden with the page it left. The page is
// shown through the window's page change (CPageChange), which installs the keys.
class PageKeys : public QObject
{
    Q_OBJECT
public:
    // Shows the page of an index; false when the page shown may not be left.
    using ShowPage = std::function<bool(int index)>;

    // Gives the keys to `tabs`; its window holds no other tab widget that has them.
    static void Install(QTabWidget* tabs, ShowPage show);

private:
    PageKeys(QTabWidget* tabs, ShowPage show);
    void Step(int step);

    QTabWidget* m_tabs;
    ShowPage m_show;
};
