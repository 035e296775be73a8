#pragma once

#include <QObject>

class QWidget;

// Alt and a letter reach every check box and option button, as they reach the other buttons:
// one whose text, in the language it shows, marks no letter gets the first letter of one of its
// words (or else any of its letters) that nothing else shown with it marks. The letters are
// chosen when a window or a page of it shows, after it has set and translated its texts, so
// they are unique in either language.
class MnemonicLetters : public QObject
{
public:
    // Once per application; later calls do nothing.
    static void Install();
    // Marks the unmarked check boxes and option buttons of the window (all its pages).
    static void Complete(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
