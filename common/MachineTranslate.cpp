/*
 * Gets a translation by running an external program and tidies what it prints. MachineTranslate
 * takes the program and its timeout from Language(), sends the German text to the program's input
 * and passes the output through CleanTranslatorOutput. FitTranslation is a separate step for the
 * caller, which adapts the result to the shape of the German text.
 */
#include "common/MachineTranslate.h"

#include "common/LanguageGlobals.h"
#include "common/platform/Utf8Text.h"
#include "common/platform/Process.h"

namespace {

bool IsBlank(char c)
{
    // Only ASCII blanks are listed, so no byte of a multi-byte UTF-8 character is ever cut off by
    // Trim.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void Trim(std::string& text)
{
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);
}

bool StartsWith(const std::string& text, const std::string& part)
{
    return text.compare(0, part.size(), part) == 0;
}

bool EndsWith(const std::string& text, const std::string& part)
{
    // The size check must come first, as the subtraction would wrap around for a text shorter than
    // part.
    return text.size() >= part.size() && text.compare(text.size() - part.size(), part.size(), part) == 0;
}

} // namespace

std::string CleanTranslatorOutput(const std::string& output)
{
    static const std::string kOpenQuote = "\xE2\x80\x9C";  // U+201C
    static const std::string kCloseQuote = "\xE2\x80\x9D"; // U+201D
    // Output that is not UTF-8 is taken as cp1252 (an older translation program).
    std::string text = Utf8Text::Repair(output);
    // Trimming comes before the quote checks because a line end after the closing quote would hide
    // it from back().
    Trim(text);
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    // Emptiness is tested again since a text of one single quote is already used up by the step
    // above.
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    if (StartsWith(text, kOpenQuote))
        text.erase(0, kOpenQuote.size());
    if (EndsWith(text, kCloseQuote))
        text.erase(text.size() - kCloseQuote.size());
    // Removes blanks that stood inside the quotes and have now become the outer edge.
    Trim(text);
    return text;
}

std::string FitTranslation(const std::string& german, std::string translation, bool keepParts)
{
    // The search starts at 1, so a " :" at the very beginning keeps its blank.
    for (std::size_t at = translation.find(" :", 1); at != std::string::npos; at = translation.find(" :", at))
        translation.erase(at, 1);
    if (Utf8Text::StartsUpper(german))
        translation = Utf8Text::UpperFirst(translation);
    if (!german.empty() && german[0] == ' ' && (translation.empty() || translation[0] != ' '))
        translation.insert(0, 1, ' ');
    if (!keepParts)
        return translation;
    // Rebuilds the text so that each separator is a bare ';'. "a , b; c" becomes "a;b;c": the
    // blank before the comma is taken back from out, and the one after each separator is skipped.
    // A comma inside a part also turns into a separator.
    std::string out;
    out.reserve(translation.size());
    for (std::size_t i = 0; i < translation.size(); ++i) {
        const char c = translation[i];
        if (c == ',') {
            if (!out.empty() && out.back() == ' ')
                out.pop_back();
            out += ';';
            if (i + 1 < translation.size() && translation[i + 1] == ' ')
                ++i;
        } else if (c == ';') {
            out += ';';
            if (i + 1 < translation.size() && translation[i + 1] == ' ')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool MachineTranslate(const std::string& code, const std::string& german, std::string& out, std::string* error)
{
    // Cleared first, so that every failure below leaves out empty.
    out.clear();
    const LanguageGlobals& language = Language();
    if (language.Translator.empty()) {
        if (error)
            *error = "No translation program is set";
        return false;
    }
    std::string program = language.Translator;
    // Without a program folder the name is handed to Process::Run just as it was set.
    if (!language.ProgramFolder.empty())
        program = Process::ResolveProgram(program, language.ProgramFolder);
    const std::string target = code == "en" ? "en-us" : code;
    std::string output;
    // The text goes on the standard input, never into a command line: quotes, '&' or '|'
    // in a text are just text.
    if (!Process::Run(program, {"--fr", "de", "--to", target, "-s"}, german + "\n", output,
                      language.TranslatorTimeoutMs, nullptr, error))
        return false;
    out = CleanTranslatorOutput(output);
    // An answer of nothing but blanks or quotes is also empty by now and counts as a failure.
    if (out.empty()) {
        if (error)
            *error = "The translation program gave no text";
        return false;
    }
    return true;
}
