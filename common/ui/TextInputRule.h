#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <string>

// What a text input may take, so that what it shows is what its file stores: characters code
// page 1252 cannot hold become "?" (one per character, as the codec writes them), the
// separators of the target file become what its writer puts in their place, and a limited
// field takes no more characters per line, nor lines, than are stored.
class TextInputRule
{
public:
    // Each character of the first becomes the text of the second ("" drops it).
    QList<QPair<QChar, QString>> Replaced;
    int MaxLength = 0; // characters of one line; 0: any number
    int MaxLines = 0;  // lines of a multi-line input; 0: any number
    // The file's stored form of a line break ("#CRLF#"): read back, it is a break wherever it
    // stands, so typed text never forms it, alone or with a line break. Empty: no such form.
    QString BreakMark;

    // The record store's parts: "~", "|" and "$" separate, the writer puts "#" in their place,
    // and a line break is stored as "#CRLF#".
    static TextInputRule RecordPart(int maxLength = 0);
    // What a file's writer does to single characters (UTF-8 in, UTF-8 out), as a rule.
    static TextInputRule FromWriter(const std::function<std::string(const std::string&)>& writer, int maxLength = 0);

    // The inserted text as the file would hold it. Line breaks of any kind become "\n" in a
    // multi-line input and a space in a single-line one.
    QString Clean(const QString& inserted, bool multiLine) const;
    // The part of a clean insertion that fits between before and after, and forms no break
    // mark with them.
    QString Fit(const QString& before, const QString& inserted, const QString& after, bool multiLine) const;
    // Clean, then Fit.
    QString Insertion(const QString& before, const QString& inserted, const QString& after, bool multiLine) const
    {
        return Fit(before, Clean(inserted, multiLine), after, multiLine);
    }

    // Whether the text, stored and read back, holds the break mark where it has no line
    // break; first and last are then the characters that make it.
    bool FalseBreakMark(const QString& text, bool multiLine, qsizetype& first, qsizetype& last) const;

private:
    QString WithoutBreakMark(const QString& before, QString inserted, const QString& after, bool multiLine) const;
};
