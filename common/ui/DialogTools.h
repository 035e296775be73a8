#pragma once

#include <QString>
#include <string>

class QComboBox;
class QFont;
class QWidget;

// Result and control ids of the standard buttons.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Without the edit permission: OK (1) disabled and blank, Cancel (2) reads "zurück".
// Nothing when the permission is granted or the buttons do not exist.
void ApplyViewOnlyMode(QWidget* window);

// Helpers by control id; each does nothing when the window has no such control.
QWidget* GetDlgItem(const QWidget* window, int id);
void EnableDlgItem(QWidget* window, int id, bool enable);
void ShowDlgItem(QWidget* window, int id, bool show);
// true: out of the tab order and disabled; false: back in the tab order and enabled.
void SetDlgItemDisabled(QWidget* window, int id, bool disabled);
// true: out of the tab order and read-only (edits); false: the reverse.
void SetDlgItemReadOnly(QWidget* window, int id, bool readOnly);

// The text a control shows (button, label, edit, group box, combo edit, window title).
void SetControlText(QWidget* control, const QString& text);
QString ControlText(const QWidget* control);
void SetDlgItemText(QWidget* window, int id, const std::string& text);
std::string GetDlgItemText(const QWidget* window, int id);

// The fixed-pitch font of single controls: "Courier New" (any installed monospace face
// when that one is missing) at the height of the given font, normal weight.
QFont MakeFixedFont(const QFont& dialogFont);
// Gives a control of the window the fixed-pitch font at the window's font height.
void SetDlgItemFixedFont(QWidget* window, int id);

// Selects the first entry whose item data equals value; false when there is none.
bool SelectComboItemByData(QComboBox* combo, int value);
// "dünn", "2-fach" ... "5-fach" with item data 1..5; a negative index selects the first.
void FillLineWidthCombo(QComboBox* combo, int index);
// Five line patterns with the pen styles 0..4 as item data; selects index when >= 0.
void FillPenStyleCombo(QComboBox* combo, int index);

QString ToQ(const std::string& utf8);
std::string FromQ(const QString& text);
