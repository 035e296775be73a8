#pragma once

#include <QList>

class QWidget;

// Numeric control ids on Qt widgets. Language keys, the view-only mode and the helpers by
// control id address a dialog's controls by the ids its template gives them (1 = OK, 2 = Cancel).
class ControlIds
{
public:
    static constexpr int None = 0;
    static constexpr int Static = -1; // a label without its own id

    static void Set(QWidget* control, int id);
    static int Get(const QWidget* control); // None when the widget carries no id
    // First descendant of window with that id, or nullptr.
    static QWidget* Find(const QWidget* window, int id);
    // Descendants that carry an id, in creation order (the order of the dialog template).
    static QList<QWidget*> All(const QWidget* window);
};
