#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;
class QWidget;

// Tab enters a group of options (buttons that exclude one another) on the chosen one and leaves
// the group from there; the arrow keys move within it. Qt chains each option on its own, so
// Tab from the field before would land on the group's first option whatever is chosen, and a
// Space there would change a choice the user never looked at. So only the chosen option takes
// Tab (every option while none is chosen or the chosen one is disabled), kept so whenever the
// choice, an option's enabled state or the keyboard changes.
class OptionTabStop : public QObject
{
    Q_OBJECT
public:
    // Watches every group of options under `root`; an option watched already stays as it is.
    static void Watch(QWidget* root);
    // The options of `button`'s group, itself among them; empty when it is no option.
    static std::vector<QAbstractButton*> GroupOf(const QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    // Gives Tab to the group's chosen option alone.
    static void Fix(const QAbstractButton* option);
};
