#pragma once

// Names every shown or printed text whose words are not in the language of its window or page,
// whatever the text's source. A text is split into lines and tab-separated parts; a part passes
//   - when it is an entry of the shipped language file in that language, or stored data (a
//     customer, a place, a typed remark), or a number or unit;
//   - or when each of its words stands in an entry of that language or in stored data around it.
// In English a word no English entry holds is named; in German a word that only English entries
// hold. Words the program writes itself (built-in definitions, preset rows, default names, kept
// name lists) are program words even where a record or file stores them: a stored text that holds
// one is no data in English, and a stored English text of an entry is no data in German.
#include "tests/support/LanguageFileEntries.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

class ShownWordCheck
{
public:
    explicit ShownWordCheck(const std::filesystem::path& languageFile) : m_neutral{"qalo"}
    {
        for (const LanguageFileEntry& entry : ReadLanguageFileEntries(languageFile)) {
            Language& language = entry.German() ? m_german : m_english;
            if (entry.German())
                m_germanOfKey[entry.key.substr(0, entry.key.size() - 3)] = entry.Text();
            // A window shows an entry without its access-key mark ("Do&n't save").
            for (const std::string& part : Parts(entry.Text())) {
                for (const std::string& form : {part, WithoutMarks(part)}) {
                    language.entries.insert(form);
                    for (const std::string& word : Words(form))
                        language.words.insert(Lower(word));
                }
            }
        }
    }

    // Stored data the windows or pages show: pieces between the stores' separators and inside
    // their brackets; a record keeps a line break as "#CRLF#", a mix file as "{{{CRLF}}}".
    void AllowData(std::string utf8)
    {
        for (const std::string breakMark : {"#CRLF#", "{{{CRLF}}}"})
            for (std::size_t at = utf8.find(breakMark); at != std::string::npos; at = utf8.find(breakMark, at))
                utf8.replace(at, breakMark.size(), "\n");
        m_dataText += Simplified(utf8) + "\n";
        for (const std::string& piece : Pieces(utf8, "|;@{}~$\t\n\r")) {
            m_data.insert(piece);
            for (const std::string& inner : Pieces(piece, "[]="))
                m_data.insert(inner);
        }
        m_cache.clear();
    }
    void ForgetData()
    {
        m_data.clear();
        m_dataText.clear();
        m_cache.clear();
    }

    // A text the program writes itself, in German: no stored piece that holds it counts as data
    // in English, unless its words are English as well ("Recycling").
    void ProgramWord(const std::string& utf8)
    {
        const std::string word = Simplified(utf8);
        if (!ForeignWordsOf(word, false).empty())
            m_programWords.insert(word);
        m_cache.clear();
    }

    // The German text of the entry of the id, which the program writes into a file: a program word.
    void ProgramWordOfId(int id)
    {
        const auto found = m_germanOfKey.find("IDS-" + std::to_string(id));
        if (found != m_germanOfKey.end())
            ProgramWord(found->second);
    }

    // A word the same in every language: the suite's and its maker's names, a formula's symbol.
    void AllowNeutral(const std::string& word)
    {
        m_neutral.insert(word);
        m_cache.clear();
    }

    // Takes one shown text of a window or page in German or English; `where` names its place.
    void Check(const std::string& where, const std::string& text, bool german)
    {
        for (const std::string& part : Parts(text)) {
            if (IsNamed(part, german))
                m_named[Key(german, part)].insert(where);
        }
    }

    // Whether the part is named (the rule above), for a part without line breaks or tabs.
    bool IsNamed(const std::string& part, bool german)
    {
        const auto cached = m_cache.find(Key(german, part));
        if (cached != m_cache.end())
            return cached->second;
        const bool named = !ForeignWords(part, german).empty();
        m_cache[Key(german, part)] = named;
        return named;
    }

    // Each named text once, "de | text" or "en | text", in order.
    std::set<std::string> Named() const
    {
        std::set<std::string> named;
        for (const auto& [key, places] : m_named)
            named.insert(key);
        return named;
    }

    // One line per named text: "en | text | where, where".
    std::string Faults(const std::set<std::string>& known = {}) const
    {
        std::string faults;
        for (const auto& [key, places] : m_named) {
            if (known.count(key))
                continue;
            faults += key + " |";
            int shown = 0;
            for (const std::string& where : places) {
                if (shown++ == 3) {
                    faults += " ...";
                    break;
                }
                faults += " " + where + ";";
            }
            faults += "\n";
        }
        return faults;
    }

    // The lines and tab-separated parts of a text, trimmed, each run of blanks made one.
    static std::vector<std::string> Parts(const std::string& text)
    {
        std::vector<std::string> parts;
        std::string part;
        for (char c : text + "\n") {
            if (c == '\n' || c == '\t' || c == '\r' || c == ';') {
                if (const std::string simplified = Simplified(part); !simplified.empty())
                    parts.push_back(simplified);
                part.clear();
            } else {
                part += c;
            }
        }
        return parts;
    }

private:
    struct Language
    {
        std::set<std::string> entries;
        std::set<std::string> words; // lower case
    };

    static std::string Key(bool german, const std::string& part) { return (german ? "de | " : "en | ") + part; }

    // The words of the part that are foreign to the language, after stored data is taken out.
    std::vector<std::string> ForeignWords(const std::string& part, bool german) const
    {
        const Language& own = german ? m_german : m_english;
        if (own.entries.count(part) || IsData(part, german))
            return {};
        std::vector<std::string> foreign = ForeignWordsOf(part, german);
        if (foreign.empty())
            return foreign;
        // Stored texts inside a program's text ("Customer: Kieswerk Nord"), longest first.
        std::string rest = part;
        std::vector<const std::string*> pieces;
        for (const std::string& piece : m_data)
            if (piece.size() >= 3 && rest.find(piece) != std::string::npos && IsData(piece, german))
                pieces.push_back(&piece);
        std::sort(pieces.begin(), pieces.end(),
                  [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
        for (const std::string* piece : pieces)
            for (std::size_t at = FindWhole(rest, *piece); at != std::string::npos; at = FindWhole(rest, *piece))
                rest.replace(at, piece->size(), " ");
        return ForeignWordsOf(rest, german);
    }

    std::vector<std::string> ForeignWordsOf(const std::string& text, bool german) const
    {
        std::vector<std::string> foreign;
        // Capitals inside a token with digits are an identifier's ("SDM-DBDBDB-GS-0003").
        for (const std::string& token : Pieces(text, " ")) {
            const bool identifier = token.find_first_of("0123456789") != std::string::npos;
            for (const std::string& word : Words(token)) {
                if (IsCodeOrUnit(word) || m_neutral.count(word) || (identifier && Upper(word) == word))
                    continue;
                const std::string lower = Lower(word);
                const bool isForeign = german ? m_english.words.count(lower) && !m_german.words.count(lower)
                                              : !m_english.words.count(lower);
                if (isForeign)
                    foreign.push_back(word);
            }
        }
        return foreign;
    }

    // Stored, and not a program word (see above). A part of six characters or more may be any
    // run of stored text ("Kies 2/8" of "[1-2   Kies 2/8|16;8]"); a stored name may be a label.
    bool IsData(const std::string& piece, bool german) const
    {
        const bool stored = m_data.count(piece) || (piece.size() >= 6 && InDataText(piece))
            || (piece.size() > 1 && piece.back() == ':' && m_data.count(Trimmed(piece.substr(0, piece.size() - 1))));
        if (!stored)
            return false;
        if (german)
            return !m_english.entries.count(piece) || m_german.entries.count(piece);
        for (const std::string& word : m_programWords)
            if (!m_english.entries.count(word) && FindWhole(piece, word) != std::string::npos)
                return false;
        return true;
    }

    // Where `part` stands in `text` as whole words ("Brechkorn" is no part of "Brechkornturm").
    static std::size_t FindWhole(const std::string& text, const std::string& part)
    {
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            const std::size_t end = at + part.size();
            if ((at == 0 || !IsWordByte(text[at - 1])) && (end == text.size() || !IsWordByte(text[end])))
                return at;
        }
        return std::string::npos;
    }

    bool InDataText(const std::string& piece) const { return FindWhole(m_dataText, piece) != std::string::npos; }

    static std::vector<std::string> Pieces(const std::string& text, const std::string& separators)
    {
        std::vector<std::string> pieces;
        std::string piece;
        for (char c : text + separators.substr(0, 1)) {
            if (separators.find(c) == std::string::npos) {
                piece += c;
            } else {
                if (const std::string simplified = Simplified(piece); !simplified.empty())
                    pieces.push_back(simplified);
                piece.clear();
            }
        }
        return pieces;
    }

    static bool IsWordByte(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    }

    // Letters, a unit or a code the same in every language: one letter ("d" of "d60"), a code
    // in capitals of up to four letters ("SDM", "DIN", "GS"), a unit ("mm", "kg", "wt" of
    // "[wt.-%]"). Longer words in capitals are words ("KORNSUMMENLINIE").
    static bool IsCodeOrUnit(const std::string& word)
    {
        static const std::set<std::string> units = {"mm",  "cm",  "dm", "km",  "µm", "kg", "Mg", "mg", "ml",
                                                    "min", "vol", "kN", "MPa", "Pa", "m²", "m³", "°C"};
        if (units.count(word) || Letters(word) <= 1)
            return true;
        return Letters(word) <= 4 && Lower(word) != word && Upper(word) == word;
    }

    // Letters of a word: ASCII letters and the two-byte UTF-8 letters of Latin-1 and Greek.
    static bool IsLetterStart(unsigned char c, unsigned char next)
    {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return true;
        if (c == 0xC3)
            return next != 0x97 && next != 0xB7;                      // "×" and "÷"
        return c == 0xCE || c == 0xCF || (c == 0xC2 && next == 0xB5); // Greek, "µ"
    }

    static std::vector<std::string> Words(const std::string& text)
    {
        std::vector<std::string> words;
        std::string word;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
            const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            if (i < text.size() && IsLetterStart(c, next)) {
                word += static_cast<char>(c);
                if (c >= 0x80)
                    word += text[++i];
            } else if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        }
        return words;
    }

    static int Letters(const std::string& word)
    {
        return static_cast<int>(std::count_if(word.begin(), word.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80; // not a continuation byte
        }));
    }

    // Lower and upper case of ASCII letters and of the Latin-1 letters in UTF-8 ("Ä" C3 84).
    static std::string Lower(std::string text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] >= 'A' && text[i] <= 'Z')
                text[i] = static_cast<char>(text[i] - 'A' + 'a');
            else if (text[i] == '\xC3' && i + 1 < text.size()) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                if (next >= 0x80 && next <= 0x9E && next != 0x97)
                    text[i + 1] = static_cast<char>(next + 0x20);
                ++i;
            }
        }
        return text;
    }
    static std::string Upper(std::string text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] >= 'a' && text[i] <= 'z')
                text[i] = static_cast<char>(text[i] - 'a' + 'A');
            else if (text[i] == '\xC3' && i + 1 < text.size()) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                    text[i + 1] = static_cast<char>(next - 0x20);
                ++i;
            }
        }
        return text;
    }

    static std::string Simplified(const std::string& text)
    {
        std::string out;
        for (char c : text)
            if (c != ' ' || (!out.empty() && out.back() != ' '))
                out += c;
        return Trimmed(out);
    }

    // A text as a window shows it: "&&" is "&", a single "&" marks the access key.
    static std::string WithoutMarks(const std::string& text)
    {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&')
                out += text[i++];
            else if (text[i] != '&')
                out += text[i];
        }
        return Simplified(out);
    }

    static std::string Trimmed(const std::string& text)
    {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return {};
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    Language m_english;
    Language m_german;
    std::set<std::string> m_data;
    std::map<std::string, std::string> m_germanOfKey; // "IDS-6000"
    std::string m_dataText;
    std::set<std::string> m_programWords;
    std::set<std::string> m_neutral;
    std::map<std::string, bool> m_cache;
    std::map<std::string, std::set<std::string>> m_named;
};
