#include "GermanLiterals.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

namespace {

// A few words that mark a text as German, and the domain words that have no umlaut.
const std::set<std::string> kGermanWords = {"und",
                                            "oder",
                                            "der",
                                            "die",
                                            "das",
                                            "den",
                                            "dem",
                                            "des",
                                            "ein",
                                            "eine",
                                            "einen",
                                            "einer",
                                            "eines",
                                            "nicht",
                                            "ist",
                                            "sind",
                                            "wird",
                                            "werden",
                                            "wurde",
                                            "kann",
                                            "mit",
                                            "von",
                                            "bei",
                                            "im",
                                            "zu",
                                            "zum",
                                            "zur",
                                            "auf",
                                            "aus",
                                            "nach",
                                            "bitte",
                                            "sie",
                                            "keine",
                                            "kein",
                                            "noch",
                                            "nur",
                                            "wenn",
                                            "dann",
                                            "bereits",
                                            "soll",
                                            "muss",
                                            "unterkorn",
                                            "kornscheide",
                                            "zwischensieb",
                                            "bestandteile",
                                            "gestein",
                                            "verunreinigung",
                                            "beenden",
                                            "dearchivieren",
                                            "abbrechen",
                                            "speichern",
                                            "hinweis",
                                            "achtung",
                                            "fehler",
                                            "datei",
                                            "probe",
                                            "siebung",
                                            "anforderung",
                                            "anteil"};

// Calls that only carry a text on to the call around them.
const std::set<std::string> kTextWrappers = {"QStringLiteral", "fromUtf8", "QString", "tr", "ToQ", "Q",
                                             "fromStdString"};

struct Literal
{
    std::size_t at; // the opening quote
    std::string text;
};

// The source with comments blanked and the insides of string and character literals blanked,
// so that brackets, commas and semicolons are the code's own; and the string literals.
std::string Masked(const std::string& source, std::vector<Literal>& literals)
{
    std::string out = source;
    const std::size_t n = source.size();
    std::size_t i = 0;
    auto blank = [&out](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < out.size(); ++k) {
            if (out[k] != '\n')
                out[k] = ' ';
        }
    };
    while (i < n) {
        if (source.compare(i, 2, "//") == 0) {
            const std::size_t end = std::min(source.find('\n', i), n);
            blank(i, end);
            i = end;
        } else if (source.compare(i, 2, "/*") == 0) {
            const std::size_t close = source.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? n : close + 2;
            blank(i, end);
            i = end;
        } else if (source[i] == '"'
                   || (source[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1]))))) {
            const char quote = source[i];
            std::size_t j = i + 1;
            while (j < n && source[j] != quote && source[j] != '\n')
                j += source[j] == '\\' ? 2 : 1;
            j = std::min(j, n);
            if (quote == '"')
                literals.push_back({i, source.substr(i + 1, j - i - 1)});
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

bool IsOpen(char c)
{
    return c == '(' || c == '{' || c == '[';
}

bool IsClose(char c)
{
    return c == ')' || c == '}' || c == ']';
}

// The bracket that opens the group around `at`; npos at the statement's start.
std::size_t Enclosing(const std::string& code, std::size_t at)
{
    int depth = 0;
    for (std::size_t k = at; k-- > 0;) {
        const char c = code[k];
        if (IsClose(c)) {
            ++depth;
        } else if (IsOpen(c)) {
            if (depth == 0)
                return k;
            --depth;
        } else if (c == ';' && depth == 0) {
            return std::string::npos;
        }
    }
    return std::string::npos;
}

std::size_t Closing(const std::string& code, std::size_t open)
{
    int depth = 0;
    for (std::size_t k = open; k < code.size(); ++k) {
        if (IsOpen(code[k])) {
            ++depth;
        } else if (IsClose(code[k]) && --depth == 0) {
            return k;
        }
    }
    return code.size();
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The identifier just before `at` ("TranslatedText" before its "(").
std::string NameBefore(const std::string& code, std::size_t at)
{
    std::size_t end = at;
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1])))
        --end;
    std::size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(code[begin - 1])) || code[begin - 1] == '_'))
        --begin;
    return code.substr(begin, end - begin);
}

// A "{" that opens a block rather than a braced list of values.
bool IsBlock(const std::string& code, std::size_t open)
{
    std::size_t k = open;
    while (k > 0 && std::isspace(static_cast<unsigned char>(code[k - 1])))
        --k;
    if (k == 0)
        return true;
    const char before = code[k - 1];
    if (before == ')' || before == ';' || before == '}' || before == ']' || before == ':')
        return true;
    static const std::set<std::string> kBlockWords = {"else", "do", "try", "namespace", "const", "mutable", "noexcept"};
    return kBlockWords.count(NameBefore(code, k)) > 0;
}

// A text id as a call's or list's argument: a number, a name of an id, or one with an offset.
bool IsTextId(const std::string& argument)
{
    static const std::regex kId(
        R"(^(\w+::)*(-?\d+|kText\w*|Id\w*|ID[A-Z]\w*|\w*Id|\w+(\.|->)id|\w*Id\(\w*\))(\s*[-+*]\s*[\w.()]+)*$)");
    return std::regex_match(Trimmed(argument), kId);
}

// True when a call or braced list around `at`, within its statement, also holds a text id.
bool BesideTextId(const std::string& code, std::size_t at)
{
    for (std::size_t open = Enclosing(code, at); open != std::string::npos; open = Enclosing(code, open)) {
        if (code[open] == '{' && IsBlock(code, open))
            return false;
        const std::size_t close = Closing(code, open);
        int depth = 0;
        std::size_t start = open + 1;
        for (std::size_t k = open + 1; k <= close; ++k) {
            const char c = code[k];
            if (k < close && IsOpen(c)) {
                ++depth;
            } else if (k < close && IsClose(c)) {
                --depth;
            } else if (k == close || (c == ',' && depth == 0)) {
                if ((at < start || at >= k) && IsTextId(code.substr(start, k - start)))
                    return true;
                start = k + 1;
            }
        }
    }
    return false;
}

// The call that receives the literal, past the calls that only carry it on.
std::string ReceivingCall(const std::string& code, std::size_t at)
{
    std::size_t open = Enclosing(code, at);
    while (open != std::string::npos && code[open] == '(' && kTextWrappers.count(NameBefore(code, open)) > 0)
        open = Enclosing(code, open);
    return open != std::string::npos && code[open] == '(' ? NameBefore(code, open) : std::string();
}

// The control a statement makes or sets a text of: "x" of "auto* x = new QLabel(...)",
// "m_x(new QCheckBox(...))" or "x->setText(...)".
std::string MadeControl(const std::string& code, std::size_t at)
{
    std::size_t start = at;
    while (start > 0 && code[start - 1] != ';' && code[start - 1] != '{' && code[start - 1] != '}')
        --start;
    static const std::regex kNew(R"((\w+)\s*(=\s*new\b|\(\s*new\b|->\s*[sS]et(Text|Title)\s*\())");
    const std::string head = code.substr(start, at - start);
    std::string name;
    for (std::sregex_iterator it(head.begin(), head.end(), kNew), end; it != end; ++it)
        name = (*it)[1];
    return name;
}

bool GetsControlId(const std::string& code, const std::string& control)
{
    if (control.empty())
        return false;
    const std::regex set("(ControlIds::Set|WithId)\\(\\s*" + control + "\\s*,");
    return std::regex_search(code, set);
}

// What the rules need of a file: its masked code and how its windows are translated.
struct SourceFile
{
    std::string code;
    bool dialog = false;         // a dialog or form, translated by its template's ids
    bool translatedMenu = false; // a window that translates its menu by command ids
};

// The text at `at` goes through an id: beside one, or as a dialog's caption or control, or as
// a translated menu's item.
bool GoesThroughId(const SourceFile& file, std::size_t at)
{
    const std::string& code = file.code;
    if (BesideTextId(code, at))
        return true;
    const std::string call = ReceivingCall(code, at);
    if (file.dialog && (call == "setWindowTitle" || GetsControlId(code, MadeControl(code, at))))
        return true;
    return file.translatedMenu && (call == "addMenu" || call == "addAction" || call == "QMenu");
}

// A row of a table ("name[] = {...}") that the file uses where a text goes through an id.
bool RowOfTableWithIds(const SourceFile& file, std::size_t at)
{
    const std::string& code = file.code;
    static const std::regex kTableStart(R"((\w+)\s*(\[[^\]]*\]\s*)+=\s*$)");
    for (std::size_t open = Enclosing(code, at); open != std::string::npos; open = Enclosing(code, open)) {
        // A row in parentheses of its own is still the row ("(\"one\" \"text\")").
        if (code[open] == '(' && NameBefore(code, open).empty())
            continue;
        if (code[open] != '{' || IsBlock(code, open))
            return false;
        const std::size_t lineStart = code.rfind('\n', open);
        const std::string before = code.substr(lineStart == std::string::npos ? 0 : lineStart,
                                               open - (lineStart == std::string::npos ? 0 : lineStart));
        std::smatch table;
        if (!std::regex_search(before, table, kTableStart))
            continue;
        const std::regex use("\\b" + table[1].str() + "\\b");
        const auto from = code.begin() + static_cast<std::ptrdiff_t>(Closing(code, open));
        for (std::sregex_iterator it(from, code.end(), use), end; it != end; ++it) {
            if (GoesThroughId(file, static_cast<std::size_t>(it->position() + (from - code.begin()))))
                return true;
        }
        return false;
    }
    return false;
}

// The parts of a layout string ("{0 1 1 2|a_L|Prüfkornklasse}{...}") between its marks.
std::vector<std::string> LayoutCells(const std::string& text)
{
    std::vector<std::string> cells(1);
    for (const char c : text) {
        if (c == '{' || c == '}' || c == '|')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// A key or token of a file ("X_VON", "{{{ANTEIL}}}"): capitals, digits and marks, with "_",
// "{" or "=" in it.
bool IsFileKey(const std::string& text)
{
    if (text.find_first_of("_{=") == std::string::npos)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))
            || std::string("_{}[]=").find(c) != std::string::npos;
    });
}

bool OnPreprocessorLine(const std::string& code, std::size_t at)
{
    const std::size_t lineStart = code.rfind('\n', at);
    const std::string head = Trimmed(code.substr(lineStart == std::string::npos ? 0 : lineStart + 1, at));
    return !head.empty() && head[0] == '#';
}

} // namespace

bool ReadsAsGerman(const std::string& text)
{
    for (const char* mark : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}) {
        if (text.find(mark) != std::string::npos)
            return true;
    }
    std::string word;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        const char c = k < text.size() ? text[k] : ' ';
        if (c == '\\') {
            ++k; // an escape ("\n") ends the word and is no letter of the next
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (kGermanWords.count(word) > 0)
            return true;
        word.clear();
    }
    return false;
}

std::vector<GermanLiteral> GermanLiteralsWithoutTextId(const std::string& source)
{
    std::vector<Literal> literals;
    SourceFile file;
    file.code = Masked(source, literals);
    const std::string& code = file.code;
    file.dialog = code.find("kTemplateId") != std::string::npos || code.find("CqlDialog(") != std::string::npos
        || code.find("CqlPropertyPage(") != std::string::npos || code.find("CqlFormView(") != std::string::npos;
    file.translatedMenu = code.find("TranslateMenu(") != std::string::npos;
    // The texts given beside an id: a layout string made of them is translated cell by cell.
    std::set<std::string> withId;
    for (const Literal& literal : literals) {
        if (BesideTextId(code, literal.at))
            withId.insert(literal.text);
    }
    auto cellsWithIds = [&withId](const std::string& text) {
        const std::vector<std::string> cells = LayoutCells(text);
        return cells.size() > 1 && std::all_of(cells.begin(), cells.end(), [&withId](const std::string& cell) {
                   return !ReadsAsGerman(cell) || withId.count(cell) > 0;
               });
    };
    std::vector<GermanLiteral> found;
    for (const Literal& literal : literals) {
        if (!ReadsAsGerman(literal.text) || IsFileKey(literal.text) || OnPreprocessorLine(code, literal.at)
            || GoesThroughId(file, literal.at) || RowOfTableWithIds(file, literal.at) || cellsWithIds(literal.text))
            continue;
        const auto end = source.begin() + static_cast<std::ptrdiff_t>(literal.at);
        found.push_back({static_cast<int>(std::count(source.begin(), end, '\n')) + 1, literal.text});
    }
    return found;
}

std::vector<GermanLiteral> UnkeptGermanLiterals(const std::string& file, const std::string& source,
                                                const std::vector<KeptLiteral>& kept)
{
    std::vector<GermanLiteral> found = GermanLiteralsWithoutTextId(source);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const GermanLiteral& literal) {
                                   return std::any_of(kept.begin(), kept.end(), [&](const KeptLiteral& k) {
                                       return k.file == file && k.text == literal.text;
                                   });
                               }),
                found.end());
    return found;
}
