#pragma once

#include <QApplication>
#include <QTabWidget>

#include <functional>
#include <string>

// A check that looks at each window a test shows (see ShownTextsCheck::AlsoTake) and lists
// what it finds wrong, one line per fault.
class WindowCheck
{
public:
    virtual ~WindowCheck() = default;
    // The window is shown; `name` is the test's name for it, the same in every language.
    virtual void Take(const std::string& name, QWidget* window) = 0;
    virtual std::string Faults() const = 0;
};

// Shows each page of the window's tab widgets that is not the current one, runs `take` with the
// page's tab text, and makes the first page current again.
inline void ForEachOtherTabPage(QWidget* window, const std::function<void(const std::string&)>& take)
{
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == current || !tabs->isVisible())
                continue;
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            take(tabs->tabText(page).toStdString());
        }
        tabs->setCurrentIndex(current);
        QApplication::processEvents();
    }
}
