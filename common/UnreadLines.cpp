#include "common/UnreadLines.h"

#include "common/StringTool.h"
#include "common/Translate.h"

namespace {

constexpr std::size_t kShownLines = 8;
constexpr std::size_t kShownLength = 80;

// Cut at a character boundary of the UTF-8 text, so the message stays valid text.
std::string Shortened(const std::string& text)
{
    if (text.size() <= kShownLength)
        return text;
    std::size_t end = kShownLength;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "...";
}

std::string Filled(std::string text, const std::string& first, const std::string& second = std::string())
{
    CStringTool::FindReplace(text, "%1", first, true);
    CStringTool::FindReplace(text, "%2", second, true);
    return text;
}

} // namespace

void UnreadLines::Add(int number, const std::string& text)
{
    m_lines.push_back({number, text});
}

void UnreadLines::AddMissingMark(const std::string& mark)
{
    m_missing.push_back(mark);
}

void UnreadLines::SetUnreadable(const std::string& reason)
{
    m_unreadable = true;
    m_reason = reason;
}

void UnreadLines::Clear()
{
    *this = UnreadLines();
}

std::string UnreadLines::Message(const std::filesystem::path& path, OnSave onSave) const
{
    if (Empty())
        return std::string();
    std::string text = TranslatedText(kTextFileReadInPart, "Die folgende Datei konnte nicht ganz gelesen werden:")
        + "\n" + path.string() + "\n";
    if (m_unreadable) {
        text += "\n" + TranslatedText(kTextFileNotReadable, "Die Datei kann nicht gelesen werden.");
        if (!m_reason.empty())
            text += "\n" + m_reason;
        text += "\n";
    }
    for (const std::string& mark : m_missing)
        text += "\n" + Filled(TranslatedText(kTextMissingMark, "Es fehlt die Zeile \"%1\"."), mark);
    if (!m_missing.empty())
        text += "\n";
    for (std::size_t i = 0; i < m_lines.size() && i < kShownLines; ++i)
        text += "\n"
            + Filled(TranslatedText(kTextUnreadLine, "Zeile %1: %2"), std::to_string(m_lines[i].number),
                     Shortened(m_lines[i].text));
    if (m_lines.size() > kShownLines)
        text += "\n"
            + Filled(TranslatedText(kTextMoreUnreadLines, "... und %1 weitere Zeilen"),
                     std::to_string(m_lines.size() - kShownLines));
    if (!m_lines.empty())
        text += "\n";
    if (onSave == OnSave::Kept)
        text += "\n"
            + TranslatedText(kTextUnreadLinesKept,
                             "Diese Zeilen werden beim Speichern unverändert in die Datei zurückgeschrieben.");
    else if (onSave == OnSave::Refused)
        text += "\n"
            + TranslatedText(kTextFileNotOverwritten,
                             "Die Datei wird nicht überschrieben, damit nichts davon verloren geht.");
    // Without a closing sentence the list needs no blank line after it.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}
