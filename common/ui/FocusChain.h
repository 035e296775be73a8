#pragma once

#include <vector>

class QWidget;

// The keyboard order of a window's inputs. Widgets are made in whatever order the code finds
// handy, and Qt chains them for Tab in that order; these functions chain them as the window
// lays them out instead: top to bottom, left to right within a row, a group box or a page as a
// whole where it stands. Hidden inputs keep their place, so they fit in when they are shown.
namespace FocusChain {

// The inputs under `root` that Tab stops at, in reading order: the cells of each layout by row
// and column, nested layouts and containers where they sit, a tab widget's tabs before its
// pages. A child that no layout places comes after the laid-out ones, by its position.
std::vector<QWidget*> ReadingOrder(QWidget* root);

// Chains the inputs under `root` for Tab in reading order, where the first of them stands;
// Tab enters a group of options on its chosen one.
void Order(QWidget* root);

// Marks an input that names or qualifies another (an info line's caption the user may rename,
// the comparison between two limits): Tab passes it where it stands, but a window never opens
// on it, so the first key goes to a value.
void MarkCaption(QWidget* input);

// The first input in reading order that a user fills (no button, tab, read-only field or
// caption; of a group of options the chosen one) and that is shown and enabled under `root`;
// null when there is none.
QWidget* FirstField(QWidget* root);

// Gives the focus to `root`'s first field, unless the window's focus was put on an input
// under `root` already (a dialog that chose where its user starts).
void FocusFirstField(QWidget* root);

} // namespace FocusChain
