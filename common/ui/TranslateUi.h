#pragma once

#include <string>

class QAction;
class QWidget;
class QMenu;
class QMenuBar;

// Translates a dialog's caption and its controls (addressed by control id) from the language
// file. Called when a window is initialised, before its data is loaded into it.
void TranslateDialog(QWidget* window, int dialogId, int subId = 0);

// Translates the items of a menu by command id (and popups by position); count <= 0 means all.
void TranslateMenu(QMenu* menu, int menuId, int subId = -1, int count = 0);
void TranslateMenu(QMenuBar* menuBar, int menuId, int subId = -1, int count = 0);

// The steps of both, with the language file open and its section chosen.
// The window's text (its title when isCaption) under key, replaced by the text to show.
void LookupWindowText(QWidget* window, const std::string& key, bool isCaption);
// A menu item's text under "POS-<number>=" (byPosition) or "IDM-<number>=".
void LookupMenuText(QAction* item, int number, bool byPosition);
