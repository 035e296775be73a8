#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Text ids of the messages about files read only in part (block 21850-21899).
inline constexpr int kTextFileReadInPart = 21850;         // "Die folgende Datei konnte nicht ganz gelesen werden:"
inline constexpr int kTextUnreadLine = 21851;             // "Zeile %1: %2"
inline constexpr int kTextMissingMark = 21852;            // "Es fehlt die Zeile \"%1\"."
inline constexpr int kTextUnreadLinesKept = 21853;        // the lines are kept as they stand when saved
inline constexpr int kTextFileNotOverwritten = 21854;     // the file is not overwritten
inline constexpr int kTextMoreUnreadLines = 21855;        // "... und %1 weitere Zeilen"
inline constexpr int kTextFileNotReadable = 21856;        // "Die Datei kann nicht gelesen werden."
inline constexpr int kTextCatalogDamagedNotShown = 21857; // damaged definitions are not listed

// What a reader of a text file left out: the lines it did not understand, as they stand in the
// file, and the marker lines it did not find. Each writer of such a file either writes these
// lines back unchanged or refuses to write; Message() names the file and the lines for the user.
class UnreadLines
{
public:
    struct Line
    {
        int number = 0; // 1-based line number in the file
        std::string text;
    };

    // text as the program holds it (UTF-8).
    void Add(int number, const std::string& text);
    void AddMissingMark(const std::string& mark);
    // The file is there but could not be read at all.
    void SetUnreadable(const std::string& reason);
    void Clear();

    bool Empty() const { return m_lines.empty() && m_missing.empty() && !m_unreadable; }
    bool Unreadable() const { return m_unreadable; }
    const std::vector<Line>& Lines() const { return m_lines; }
    const std::vector<std::string>& MissingMarks() const { return m_missing; }

    // What a save does with the file.
    enum class OnSave {
        Kept,    // the lines are written back as they stand
        Refused, // the file is not overwritten
        None,    // the program does not write this file
    };
    // "" when nothing was left out. Otherwise the file, what was not read (at most a few
    // lines, each shortened) and what a save does with them.
    std::string Message(const std::filesystem::path& path, OnSave onSave) const;

private:
    std::vector<Line> m_lines;
    std::vector<std::string> m_missing;
    bool m_unreadable = false;
    std::string m_reason;
};
