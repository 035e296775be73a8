#pragma once

// Finds German program texts among texts drawn in English (printed pages, companions' pages).
// A drawn text is split into lines and tab-separated parts; a part is German when it is
//   - marked "#" + German, as the language layer shows a text the file lacks,
//   - the German default of a text id of the shipped file and not an English value of it,
//   - or holds a word of a list of German words the programs drew without an id, a word
//     with an umlaut or "ß", the German unit "M.-%" or a decimal comma,
// unless it is part of the data it was printed from (names, remarks, stored result lines).
#include "tests/support/LanguageFileEntries.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

class GermanTextCheck
{
public:
    explicit GermanTextCheck(const std::filesystem::path& languageFile)
    {
        for (const LanguageFileEntry& entry : ReadLanguageFileEntries(languageFile)) {
            for (const std::string& part : Parts(entry.Text()))
                (entry.German() ? m_germanDefaults : m_english).insert(part);
        }
    }

    // Texts of the data drawn (record fields, material names): the same in every language.
    void AllowData(const std::string& utf8)
    {
        m_data += utf8 + "\n";
        std::string piece;
        for (char c : utf8 + "|") {
            if (std::string("|;@{}~$\t\n\r").find(c) != std::string::npos) {
                for (const std::string& part : Parts(piece))
                    m_dataPieces.insert(part);
                piece.clear();
            } else {
                piece += c;
            }
        }
        // A stored number inside a stored text ("Feinanteil f1,5") may be drawn on its own.
        std::string number;
        for (char c : utf8 + " ") {
            if (IsDigit(c) || (c == ',' && !number.empty())) {
                number += c;
            } else {
                m_dataPieces.insert(number);
                number.clear();
            }
        }
    }
    void ForgetData()
    {
        m_data.clear();
        m_dataPieces.clear();
    }

    // The German parts of one drawn text ("" when there is none), each as "where | part".
    std::string Check(const std::string& where, const std::string& text) const
    {
        std::string faults;
        for (const std::string& part : Parts(text)) {
            if (IsGerman(part))
                faults += where + " | " + part + "\n";
        }
        return faults;
    }

    bool IsGerman(const std::string& part) const
    {
        if (!part.empty() && part[0] == '#')
            return true;
        if (m_english.count(part) || IsData(part))
            return false;
        if (m_germanDefaults.count(part) && HasLetters(part))
            return true;
        // The German unit of shares by mass ("Masse-Prozent"), also in its short form.
        if (part.find("M.-%") != std::string::npos || part.find("[M%]") != std::string::npos)
            return true;
        // A size or limit the page wrote with the German decimal comma ("31,5 - 40").
        for (std::size_t i = 1; i + 1 < part.size(); ++i)
            if (part[i] == ',' && IsDigit(part[i - 1]) && IsDigit(part[i + 1]))
                return true;
        for (const std::string& word : Words(part)) {
            if (kGermanWords().count(Lower(word)) || word.find_first_of("\xC3") != std::string::npos)
                return true;
        }
        return false;
    }

    // The lines and tab-separated parts of a text, trimmed.
    static std::vector<std::string> Parts(const std::string& text)
    {
        std::vector<std::string> parts;
        std::string part;
        for (char c : text + "\n") {
            if (c == '\n' || c == '\t' || c == '\r' || c == ';') {
                const std::size_t first = part.find_first_not_of(' ');
                if (first != std::string::npos)
                    parts.push_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
                part.clear();
            } else {
                part += c;
            }
        }
        return parts;
    }

private:
    // Words of the programs' German texts that no English text holds, some of which were
    // drawn without an id ("ja" is shorter than the texts the translation once took).
    static const std::set<std::string>& kGermanWords()
    {
        static const std::set<std::string> words = {
            "ja",
            "nein",
            "summe",
            "kornsummenlinie",
            "wasserbausteine",
            "unbenannt",
            "nass",
            "trocken",
            "anteil",
            "einwaage",
            "kornklasse",
            "prüfkornklasse",
            "masse",
            "baustelle",
            "schicht",
            "einstufung",
            "sollwertgrenzen",
            "körnungsziffer",
            "zelkungsempfehlung",
            "seite",
            "von",
            "und",
            "oder",
            "der",
            "die",
            "das",
            "nach",
            "mit",
            "ohne",
            "nicht",
            "siebdurchgang",
            "siebrückstand",
            "prüfung",
            "bemerkung",
            "sollwerte",
            "allgem",
            "einzelwerte",
            "mittelwert",
            "anforderung",
            "ermittelt",
            "siebungen",
            "anhang",
        };
        return words;
    }

    static std::string Lower(std::string text)
    {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        // The German capitals with umlaut in UTF-8 (Ä Ö Ü: C3 84, C3 96, C3 9C).
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i] == '\xC3' && (text[i + 1] == '\x84' || text[i + 1] == '\x96' || text[i + 1] == '\x9C'))
                text[i + 1] = static_cast<char>(text[i + 1] + 0x20);
        return text;
    }

    // Words of letters; UTF-8 sequences count as letters.
    static std::vector<std::string> Words(const std::string& text)
    {
        std::vector<std::string> words;
        std::string word;
        for (char c : text + " ") {
            const unsigned char u = static_cast<unsigned char>(c);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0x80) {
                word += c;
            } else if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        }
        return words;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    static bool HasLetters(const std::string& text)
    {
        int letters = 0;
        for (const std::string& word : Words(text))
            letters += static_cast<int>(word.size());
        return letters >= 2;
    }

    bool IsData(const std::string& part) const
    {
        if (m_dataPieces.count(part) || (part.size() >= 6 && m_data.find(part) != std::string::npos))
            return true;
        // A stored name as a label ("Körnung:").
        if (part.size() > 1 && part.back() == ':' && m_dataPieces.count(part.substr(0, part.size() - 1)))
            return true;
        // Stored texts listed one after another ("place, cleaning, loading").
        const std::size_t comma = part.find(", ");
        return comma != std::string::npos && m_dataPieces.count(part.substr(0, comma))
            && IsData(part.substr(comma + 2));
    }

    std::set<std::string> m_english;
    std::set<std::string> m_germanDefaults;
    std::set<std::string> m_dataPieces;
    std::string m_data;
};
