#pragma once

#include <QObject>

class QTabWidget;

// Ctrl+Tab and Ctrl+Shift+Tab show the next and the previous page of a tab widget from whatever
// input of its window has the keyboard. The tab widget steps its pages by these keys only when
// the input leaves them to it; a combo box, a table or a text field keeps them (a table scrolls
// by them), so they are shortcuts of the window, taken before the input sees them. The keyboard
// goes along to the page shown when its input is hidden with the page it left.
class PageKeys : public QObject
{
    Q_OBJECT
public:
    // Gives the keys to `tabs`; its window holds no other tab widget that has them.
    static void Install(QTabWidget* tabs);

private:
    PageKeys(QTabWidget* tabs);
    void Step(int step);

    QTabWidget* m_tabs;
};
