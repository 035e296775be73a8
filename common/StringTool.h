#pragma once

#include <string>
#include <vector>

// Field, group and search operations on the delimited texts of every record and
// file. Indices are byte positions in the UTF-8 text; all separators are ASCII.
// An empty separator or search text matches nothing; negative counts and
// indices are handled (see each function), never undefined.
class CStringTool
{
public:
    // Removes count bytes at index; count < 0 or past the end: to the end.
    // An index at or beyond the end does nothing; a negative index counts as 0.
    static std::string& Delete(std::string& text, int index, int count);

    // First occurrence at or after start (start < 0 counts as 0), -1 when none.
    static int FindChar(const std::string& text, char ch, int start = 0);
    static int Find(const std::string& text, const std::string& part, int start = 0);
    static int FindCharNoCase(const std::string& text, char ch, int start = 0);
    static int FindNoCase(const std::string& text, const std::string& part, int start = 0);

    // Replaces the first or every occurrence; the search goes on after the
    // inserted text. Returns the number of replacements.
    static int FindReplace(std::string& text, const std::string& oldPart, const std::string& newPart, bool all);
    static int FindReplaceNoCase(std::string& text, const std::string& oldPart, const std::string& newPart, bool all);

    // Lower case for ASCII and the letters of the Western European code page.
    static std::string& MakeLower(std::string& text);

    // Last occurrence beginning at or before start, trying positions down to 0;
    // start < 0 or past the end means from the last byte. -1 when none.
    static int ReverseFind(const std::string& text, const std::string& part, int start = -1);
    static int ReverseFindNoCase(const std::string& text, const std::string& part, int start = -1);
    static int ReverseFindCharNoCase(const std::string& text, char ch, int start = -1);

    // Inserts at index; past the end the text is first padded with blanks up to
    // index. An empty part changes nothing; a negative index counts as 0.
    static std::string& Insert(std::string& text, int index, const std::string& part);
    static std::string& InsertChar(std::string& text, int index, char ch);
    static std::string& ReplaceAt(std::string& text, int index, int count, const std::string& part);

    static int CountChar(const std::string& text, char ch);

    // The text without the given characters at either end; by default blanks, tabs and line ends.
    static std::string Trimmed(const std::string& text, const char* blanks = " \t\r\n\v\f");

    // Separators + 1; an empty text has one field.
    static int GetFieldCount(const std::string& text, char separator);
    static int GetFieldCountStr(const std::string& text, const std::string& separator);

    // Field n (from 0); the last field runs to the end; "" when missing.
    static std::string GetField(const std::string& text, char separator, int n);
    static std::string GetFieldStr(const std::string& text, const std::string& separator, int n);

    // Every field, in order; an empty text gives one empty field, an empty separator the
    // whole text as the only one.
    static std::vector<std::string> Split(const std::string& text, const std::string& separator);

    // Fields first..last (last < 0: to the end). Unless first is 0 the result
    // starts with the separator in front of field first: callers that rebuild
    // a text from runs of fields rely on it. "" when field first is missing.
    static std::string GetFieldRange(const std::string& text, char separator, int first, int last);

    // Content of group n between open and close; marks do not nest, and the next
    // group's open is sought from the byte after the previous open.
    static std::string GetDelimitedField(const std::string& text, const std::string& open, const std::string& close,
                                         int n);

    // Groups first..last with their marks (last < 0 or past the groups: to the
    // last group). "" when group first is missing or last < first.
    static std::string GetDelimitedFieldRange(const std::string& text, char open, char close, int first, int last);

    // Sets field n, appending missing separators first.
    static std::string& SetField(std::string& text, char separator, int n, const std::string& value);

    // Rebuilds the text as groups with group n set to value; text outside the
    // groups is dropped. True when the text changed.
    static bool SetDelimitedField(std::string& text, char open, char close, int n, const std::string& value);
    static bool SetDelimitedFieldStr(std::string& text, const std::string& open, const std::string& close, int n,
                                     const std::string& value);
};
