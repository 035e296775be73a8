#pragma once

#include <string>

class CTextTokenizer;
class QComboBox;
class QWidget;

// The text helpers that need the window system: combo box lists and the clipboard.

// Empties the combo box and adds the '|'-separated entries of list in order, up to the
// first empty entry.
void SetComboList(QComboBox* combo, const std::string& list);
// The same for the combo box with that control id in the dialog; nothing when it has none.
void FillComboFromList(QWidget* dialog, int controlId, const std::string& list);

// Fills the combo box with that control id from the start of the tokens, up to the first
// empty one. With withData the tokens alternate text and number: each number becomes the
// item data of the entry before it.
void FillCombo(CTextTokenizer& tokens, QWidget* dialog, int controlId, bool withData);
// Adds tokens first..last with their token index as item data, up to the first empty token.
void FillComboRange(CTextTokenizer& tokens, QWidget* dialog, int controlId, int first, int last);

// Puts the text on the clipboard as the single-byte text the programs exchange: it ends at
// a zero character, and a character that code page 1252 cannot hold arrives as '?'. The
// owner is for the window system only and may be null. False without a clipboard.
bool CopyTextToClipboard(QWidget* owner, const std::string& text);
// The clipboard's text as single-byte text (up to a zero character, '?' for what code
// page 1252 cannot hold); empty when there is no clipboard or no text on it.
std::string PasteTextFromClipboard(QWidget* owner = nullptr);
