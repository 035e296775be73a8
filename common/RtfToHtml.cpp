/*
 * Walks the RTF once from front to back over a stack of formats: an opening brace copies the top,
 * control words change the top and a closing brace drops it, so a change ends with its group. Text
 * compares the top with the format of the open span and starts a new span when they differ,
 * opening a paragraph first if none is open. Position, stack, output and the open-tag flags carry
 * over between the methods, so a Converter serves a single Run.
 */
#include "common/RtfToHtml.h"

#include "common/platform/Cp1252.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

struct Format
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Half points, as the "fs" control word gives them: 24 is 12 pt.
    int halfPoints = 24;
    // Drops text and paragraph ends; nested groups inherit it with the copied format.
    bool skip = false;
};

// Skip is not compared: Text returns before this test when it is set, so it can't split a span.
bool operator!=(const Format& a, const Format& b)
{
    return a.bold != b.bold || a.italic != b.italic || a.underline != b.underline || a.halfPoints != b.halfPoints;
}

class Converter
{
public:
    explicit Converter(const std::string& rtf) : m_in(rtf) { }

    std::string Run()
    {
        m_stack.push_back(Format());
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                m_stack.push_back(m_stack.back());
                ++m_pos;
            } else if (c == '}') {
                // The bottom format stays even when there are surplus closing braces, because
                // Current needs a non-empty stack.
                if (m_stack.size() > 1)
                    m_stack.pop_back();
                ++m_pos;
            } else if (c == '\\') {
                ControlWord();
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks in the source are not text; paragraphs and breaks come from
                // control words.
                ++m_pos;
            } else {
                // A multi-byte UTF-8 character arrives here one byte at a time; the format can't
                // change in between, so its bytes stay adjacent in the output.
                Text(std::string(1, c));
                ++m_pos;
            }
        }
        // Closes a paragraph still open at the end of input, without adding an empty one.
        EndParagraph(false);
        return m_out;
    }

private:
    Format& Current() { return m_stack.back(); }

    // Handles what follows a backslash: first the one-character symbols, then a word of letters
    // with an optional number, which goes to Apply.
    void ControlWord()
    {
        ++m_pos;
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (c == '\\' || c == '{' || c == '}') {
            Text(std::string(1, c));
            ++m_pos;
            return;
        }
        if (c == '*') {
            // Lasts until the closing brace of this group pops the format.
            Current().skip = true;
            ++m_pos;
            return;
        }
        if (c == '\'') {
            // Two hex digits name one code page 1252 byte: "\'e4" gives 0xE4, which becomes the
            // two UTF-8 bytes of "ä".
            const std::string hex = m_in.substr(m_pos + 1, 2);
            m_pos += 3;
            const char byte = static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
            Text(Cp1252::ToUtf8(std::string(1, byte)));
            return;
        }
        if (c == '~') {
            Text("\xC2\xA0");
            ++m_pos;
            return;
        }
        // Other control symbols are dropped together with their backslash.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            return;
        }
        std::string word;
        while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            word += m_in[m_pos++];
        std::string number;
        if (m_pos < m_in.size() && (m_in[m_pos] == '-' || std::isdigit(static_cast<unsigned char>(m_in[m_pos])))) {
            number += m_in[m_pos++];
            while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos])))
                number += m_in[m_pos++];
        }
        // One space after a control word only ends it; a second one would be text.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        Apply(word, number);
    }

    void Apply(const std::string& word, const std::string& number)
    {
        // A missing number also means on: "\b" and "\b1" switch bold on, "\b0" off.
        const bool on = number != "0";
        static const char* const kSkipped[] = {"fonttbl", "colortbl", "stylesheet", "info",      "pict",
                                               "header",  "footer",   "object",     "listtable", "listoverridetable"};
        for (const char* skipped : kSkipped) {
            if (word == skipped)
                Current().skip = true;
        }
        if (word == "par")
            EndParagraph(true);
        else if (word == "line")
            Text("<br>", true);
        else if (word == "tab")
            Text("&nbsp;&nbsp;&nbsp;&nbsp;", true);
        else if (word == "b")
            Current().bold = on;
        else if (word == "i")
            Current().italic = on;
        else if (word == "ul")
            Current().underline = on;
        else if (word == "ulnone")
            Current().underline = false;
        else if (word == "fs" && !number.empty())
            Current().halfPoints = std::atoi(number.c_str());
        else if (word == "plain") {
            // The reset must keep skip, or the rest of a skipped group would show up as text.
            const bool skip = Current().skip;
            Current() = Format();
            Current().skip = skip;
        } else if (word == "u" && !number.empty()) {
            // RTF writes the number as signed 16 bits, so values from 32768 up arrive negative:
            // -3913 + 65536 = 61623.
            long code = std::strtol(number.c_str(), nullptr, 10);
            if (code < 0)
                code += 65536;
            Text(Utf8Of(static_cast<unsigned>(code)));
            // The fallback character that follows.
            if (m_pos < m_in.size() && m_in[m_pos] != '\\' && m_in[m_pos] != '{' && m_in[m_pos] != '}')
                ++m_pos;
        }
    }

    // Encodes up to three bytes, enough for 16-bit codes: 8211 (0x2013) gives E2 80 93.
    static std::string Utf8Of(unsigned code)
    {
        std::string s;
        if (code < 0x80) {
            s += static_cast<char>(code);
        } else if (code < 0x800) {
            s += static_cast<char>(0xC0 | (code >> 6));
            s += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (code >> 12));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (code & 0x3F));
        }
        return s;
    }

    // With markup set the text goes out as it is; otherwise the HTML special characters are
    // escaped. Both kinds land inside a span of the current format.
    void Text(const std::string& text, bool markup = false)
    {
        if (Current().skip)
            return;
        if (!m_inSpan || m_spanFormat != Current()) {
            CloseSpan();
            OpenSpan();
        }
        if (markup) {
            m_out += text;
            return;
        }
        for (const char c : text) {
            if (c == '<')
                m_out += "&lt;";
            else if (c == '>')
                m_out += "&gt;";
            else if (c == '&')
                m_out += "&amp;";
            else
                m_out += c;
        }
    }

    void OpenSpan()
    {
        if (!m_inParagraph) {
            m_out += "<p>";
            m_inParagraph = true;
        }
        const Format& f = Current();
        // Whole points only: 21 half points give 10pt.
        m_out += "<span style=\"font-size:" + std::to_string(f.halfPoints / 2) + "pt";
        if (f.bold)
            m_out += ";font-weight:bold";
        if (f.italic)
            m_out += ";font-style:italic";
        if (f.underline)
            m_out += ";text-decoration:underline";
        m_out += "\">";
        // Remembered so that Text can tell when the format has changed.
        m_spanFormat = f;
        m_inSpan = true;
    }

    void CloseSpan()
    {
        if (m_inSpan)
            m_out += "</span>";
        m_inSpan = false;
    }

    // An explicit break with no open paragraph writes a blank one, so consecutive "\par" words
    // keep their empty lines.
    void EndParagraph(bool explicitBreak)
    {
        if (Current().skip)
            return;
        CloseSpan();
        if (m_inParagraph)
            m_out += "</p>\n";
        else if (explicitBreak)
            m_out += "<p>&nbsp;</p>\n";
        m_inParagraph = false;
    }

    // A reference, so the string must outlive the converter.
    const std::string& m_in;
    size_t m_pos = 0;
    std::vector<Format> m_stack;
    std::string m_out;
    Format m_spanFormat;
    bool m_inSpan = false;
    bool m_inParagraph = false;
};

} // namespace

std::string RtfToHtml(const std::string& rtf)
{
    return Converter(rtf).Run();
}
