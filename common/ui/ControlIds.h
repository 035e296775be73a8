#pragma once

#include <QList>
#include <QString>

class QWidget;

// Numeric control ids on Qt widgets. Language keys, the view-only mode and the helpers by
// control id address a dialog's controls by the ids its template gives them (1 = OK, 2 = Cancel).
class ControlIds
{
public:
    static constexpr int None = 0;
    static constexpr int Static = -1; // a label without its own id

    // Also keeps the control's text of that moment as the text it was made with.
    static void Set(QWidget* control, int id);
    static int Get(const QWidget* control); // None when the widget carries no id
    // The text the control had when it got its id: the only text the translation pass takes
    // for a German default. A text set later was made from a record or translated already.
    static QString TemplateText(const QWidget* control);
    // First descendant of window with that id, or nullptr.
    static QWidget* Find(const QWidget* window, int id);
    // Descendants that carry an id, in creation order (the order of the dialog template).
    static QList<QWidget*> All(const QWidget* window);
};
