#pragma once

#include <filesystem>
#include <string>

class BraskLangFile;

// Replaces text (holding the German default) by its translation for text id `id` in the
// current language. With printing set and PrintGerman on, the text stays German.
void TranslateString(int id, std::string& text, bool printing = false);

// Value form: the translation of `german` for text id `id`.
std::string TranslatedText(int id, const std::string& german, bool printing = false);

// The steps the window and menu translation share with TranslateString.

// The language file of the current language code: "<folder>/QaloLang-<code>.txt".
std::filesystem::path LanguageFilePath();
// Opens the language file for one translation call (created when missing). False when there
// is none to use (German, or a file that cannot be read): the texts stay German. Every open
// that succeeded is ended by CloseLanguageFile, which writes new entries back.
bool OpenLanguageFile();
void CloseLanguageFile();
// The file of the open call.
BraskLangFile& LanguageFile();
// What went wrong last in the language layer ("" when nothing did).
std::string LanguageFileError();

// Message text of key ("IDS-<id>=") in the current section: text holds the German text and
// becomes the one to show. A missing entry is added; TABs of the German text are stored as
// ';', and a ';' of a value is shown as a TAB.
void LookupText(const std::string& key, std::string& text);
// Window or menu text of key in the current section: the text to show for the German text.
// A missing entry is added (a caption right after the section header).
std::string LookupItemText(const std::string& key, const std::string& german, bool isCaption);
