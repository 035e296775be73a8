#pragma once

#include <string>
#include <vector>

// Finds the string literals of a source file that read as German (an umlaut, "ß" or one of a
// few common German words) and reach a window, a page or a stored field without a text id.
//
// A literal goes through a text id when, within its statement, a call or braced list that
// holds it also holds a text id (a number or a name of an id: TranslatedText(5145, "..."),
// {9104, "Dearchivieren"}, StoredText{..., "..."}, MakeLabel(3000 + c, ...)); when it is a
// row of a table whose rows are used beside an id; and, in a dialog, when it is the dialog's
// caption or the text of a control given an id (the dialog is translated by its own ids), in
// a window that translates its menu, when it is a menu item. Comments and #include lines are
// not read.
struct GermanLiteral
{
    int line;
    std::string text;
};

std::vector<GermanLiteral> GermanLiteralsWithoutTextId(const std::string& source);

// True when the text reads as German.
bool ReadsAsGerman(const std::string& text);

// A German literal that rightly stays without a text id, in the one file that may hold it (its
// path from the source root, "grano/GranoSession.h").
struct KeptLiteral
{
    std::string file;
    std::string text;
};

// GermanLiteralsWithoutTextId of the file, but those kept for that very file and text.
std::vector<GermanLiteral> UnkeptGermanLiterals(const std::string& file, const std::string& source,
                                                const std::vector<KeptLiteral>& kept);
