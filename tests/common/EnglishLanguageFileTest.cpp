// The shipped English language file against the sources: every text id that the programs
// translate must have an English entry, so that no English user meets "#" + German.
//
// The ids are collected from the sources themselves, so that new code is checked without a
// list to keep: the first argument of every TranslatedText / TranslateString call (a number or
// a named constant), and, where such a call takes its id from a table, every row of the form
// {..., id, "German", ...} in that file and its header; a function that passes its caller's id
// on is followed to its calls. Window and menu texts are checked by the main window's test in
// English.
#include "tests/support/SampleData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Folders that hold no program code (tests, tools, build output, data).
bool IsSkippedFolder(const fs::path& folder)
{
    const std::string name = folder.filename().string();
    static const char* const kSkipped[] = {"tests",   "bench", "tools", "data", "run",
                                           "scripts", "cmake", "lang",  "docs"};
    if (name.empty() || name[0] == '.' || name.rfind("build", 0) == 0)
        return true;
    if (fs::exists(folder / "CMakeCache.txt"))
        return true;
    return std::find(std::begin(kSkipped), std::end(kSkipped), name) != std::end(kSkipped);
}

std::vector<fs::path> SourceFiles()
{
    std::vector<fs::path> files;
    const fs::path root = SourceRoot();
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory()) {
            if (IsSkippedFolder(it->path()))
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext == ".cpp" || ext == ".h")
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct Use
{
    int id;
    std::string where;
};

// Where the programs' code uses text ids: collected as described above.
class TextIdScan
{
public:
    TextIdScan()
    {
        for (const fs::path& file : SourceFiles())
            m_text[file] = ReadFile(file);
        for (const auto& [file, text] : m_text)
            CollectConstants(file, text);
        for (const auto& [file, text] : m_text)
            CollectCalls(file, text);
    }

    const std::vector<Use>& Uses() const { return m_uses; }
    const std::vector<std::string>& Unresolved() const { return m_unresolved; }

private:
    void CollectConstants(const fs::path& file, const std::string& text)
    {
        static const std::regex kConstant(R"(\b(\w+)\s*=\s*(\d{4,5})\s*[;,}])");
        for (std::sregex_iterator it(text.begin(), text.end(), kConstant), end; it != end; ++it)
            m_constants[(*it)[1]].push_back({std::stoi((*it)[2]), file});
    }

    // The value of a named id: the one of the same file, else the only one there is.
    bool Resolve(const std::string& name, const fs::path& file, std::vector<int>& ids) const
    {
        const auto found = m_constants.find(name);
        if (found == m_constants.end())
            return false;
        for (const auto& [value, where] : found->second) {
            if (where.stem() == file.stem()) {
                ids.push_back(value);
                return true;
            }
        }
        for (const auto& entry : found->second)
            ids.push_back(entry.first);
        return true;
    }

    void CollectCalls(const fs::path& file, const std::string& text)
    {
        static const std::regex kCall(R"(\b(?:TranslatedText|TranslateString)\s*\(\s*([^,()]+?)\s*,)");
        static const std::regex kNumber(R"(\d+)");
        static const std::regex kName(R"((?:\w+::)*(\w+))");
        static const std::regex kOffset(R"((\d+)\s*\+\s*\w+)");
        static const std::regex kDeclaration(R"((?:const\s+)?[\w:]+[\s&*]+\w+)");
        bool fromTable = false;
        bool seen = true;
        for (std::sregex_iterator it(text.begin(), text.end(), kCall), end; it != end; ++it) {
            const std::string arg = (*it)[1];
            const std::size_t at = static_cast<std::size_t>(it->position());
            const std::string where = Where(file, text, at);
            std::smatch m;
            std::vector<int> ids;
            std::string wrapper;
            if (std::regex_match(arg, kDeclaration)) {
                continue; // the declaration or definition of the call itself
            } else if (std::regex_match(arg, kNumber)) {
                ids.push_back(std::stoi(arg));
            } else if (std::regex_match(arg, m, kOffset)) {
                ids.push_back(std::stoi(m[1]));
                fromTable = true;
            } else if (std::regex_match(arg, m, kName) && Resolve(m[1], file, ids)) {
            } else if (std::regex_match(arg, m, kName) && IsParameter(text, at, m[1], wrapper)) {
                // A function that passes its caller's id on: its calls give the ids.
                seen = CollectWrapperCalls(wrapper) && seen;
            } else {
                fromTable = true;
            }
            for (int id : ids)
                Add(id, where);
        }
        if (fromTable) {
            // The call takes its id from a variable: the rows of the file's tables give them.
            const std::size_t before = m_uses.size();
            CollectRows(file, text);
            fs::path header = file;
            header.replace_extension(".h");
            if (header != file && m_text.count(header))
                CollectRows(header, m_text.at(header));
            seen = seen && m_uses.size() > before;
        }
        if (!seen)
            m_unresolved.push_back(fs::relative(file, SourceRoot()).string());
    }

    // Whether name is a parameter of the function around offset; wrapper is that function.
    static bool IsParameter(const std::string& text, std::size_t offset, const std::string& name, std::string& wrapper)
    {
        static const std::regex kDefinition(
            R"((\w+)\s*\(([^;{}()]*)\)\s*(?:const\s*)?(?:override\s*)?(?::[^;{}]*)?\{)");
        std::string found;
        std::string parameters;
        const std::string before = text.substr(0, offset);
        for (std::sregex_iterator it(before.begin(), before.end(), kDefinition), end; it != end; ++it) {
            found = (*it)[1];
            parameters = (*it)[2];
        }
        if (found.empty() || !std::regex_search(parameters, std::regex("\\b" + name + "\\b")))
            return false;
        wrapper = found;
        return true;
    }

    // The ids that calls of a wrapper hand it: an id followed by the German text.
    bool CollectWrapperCalls(const std::string& wrapper)
    {
        if (!m_wrappers.insert(wrapper).second)
            return true;
        const std::regex call("\\b" + wrapper + R"(\b\s*(?:\w+\s*)?\(([^;]*?)\)\s*[;,)])");
        static const std::regex kArgument(R"((?:^|[(,])\s*(?:(\d{4,5})|(?:\w+::)*(\w+))\s*,\s*")");
        const std::size_t before = m_uses.size();
        int calls = 0;
        for (const auto& [file, text] : m_text) {
            for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
                const std::string args = (*it)[1];
                static const std::regex kTypedFirst(R"(\s*(?:const\s+)?[\w:]+[\s&*]+\w+\s*(?:,[^]*)?)");
                if (std::regex_match(args, kTypedFirst))
                    continue; // a declaration or definition, no call
                ++calls;
                const std::string where = Where(file, text, static_cast<std::size_t>(it->position()));
                for (std::sregex_iterator a(args.begin(), args.end(), kArgument); a != std::sregex_iterator(); ++a) {
                    std::vector<int> ids;
                    if ((*a)[1].matched)
                        ids.push_back(std::stoi((*a)[1]));
                    else
                        Resolve((*a)[2], file, ids);
                    for (int id : ids)
                        Add(id, where);
                }
            }
        }
        // A wrapper that nobody calls has no ids to check.
        return calls == 0 || m_uses.size() > before;
    }

    void CollectRows(const fs::path& file, const std::string& text)
    {
        // A row's id stands anywhere in it, right before the German text.
        static const std::regex kRow(R"([{,]\s*(\d{4,5})\s*,\s*")");
        for (std::sregex_iterator it(text.begin(), text.end(), kRow), end; it != end; ++it)
            Add(std::stoi((*it)[1]), Where(file, text, static_cast<std::size_t>(it->position())));
    }

    void Add(int id, const std::string& where)
    {
        // Ids below 1000 are never translated.
        if (id >= 1000)
            m_uses.push_back({id, where});
    }

    static std::string Where(const fs::path& file, const std::string& text, std::size_t offset)
    {
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n') + 1;
        return fs::relative(file, SourceRoot()).string() + ":" + std::to_string(line);
    }

    std::map<fs::path, std::string> m_text;
    std::map<std::string, std::vector<std::pair<int, fs::path>>> m_constants;
    std::vector<Use> m_uses;
    std::vector<std::string> m_unresolved;
    std::set<std::string> m_wrappers;
};

// The keys of one section of a language file, with their values.
std::map<std::string, std::string> SectionEntries(const std::string& file, const std::string& header)
{
    std::map<std::string, std::string> entries;
    const std::size_t start = file.find("\r\n" + header + "\r\n");
    if (start == std::string::npos)
        return entries;
    std::size_t pos = start + header.size() + 4;
    const std::size_t end = std::min(file.find("\r\n[", pos), file.size());
    std::istringstream lines(file.substr(pos, end - pos));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            entries.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return entries;
}

fs::path EnglishFile()
{
    return SourceRoot() / "lang" / "QaloLang-en.txt";
}

} // namespace

TEST(EnglishLanguageFile, EveryTextIdOfTheProgramsHasAnEnglishEntry)
{
    const std::string file = ReadFile(EnglishFile());
    ASSERT_FALSE(file.empty()) << EnglishFile();
    const auto messages = SectionEntries(file, "[MsgString]");

    const TextIdScan scan;
    EXPECT_GT(scan.Uses().size(), 100u) << "the scan no longer finds the translation calls";
    std::map<int, std::string> missing;
    std::set<int> checked;
    for (const Use& use : scan.Uses()) {
        checked.insert(use.id);
        const auto found = messages.find("IDS-" + std::to_string(use.id));
        if (found == messages.end() || found->second.empty() || found->second[0] == '#')
            missing.emplace(use.id, use.where);
    }
    std::ostringstream report;
    for (const auto& [id, where] : missing)
        report << "  IDS-" << id << " (" << where << ")\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << checked.size() << " text ids have no English entry in "
                                 << EnglishFile() << ":\n"
                                 << report.str();
    std::ostringstream unresolved;
    for (const std::string& where : scan.Unresolved())
        unresolved << "  " << where << "\n";
    EXPECT_TRUE(scan.Unresolved().empty())
        << "translation calls whose ids the scan cannot see (give the id as a number, a named constant or a "
           "table row {..., id, \"German\", ...}):\n"
        << unresolved.str();
}

TEST(EnglishLanguageFile, IsAWellFormedFileOfTranslatedTexts)
{
    const std::string file = ReadFile(EnglishFile());
    ASSERT_EQ(file.rfind("#Brask-Manager Language-File: en\r\n", 0), 0u);
    // cp1252 throughout (no byte-order mark), every line ended by CR LF.
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\n') {
            ASSERT_TRUE(i > 0 && file[i - 1] == '\r') << "bare LF at byte " << i;
        }
    }
    std::istringstream lines(file);
    std::string line;
    int number = 0;
    std::set<std::string> seen;
    std::string section;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || number == 1)
            continue;
        if (line[0] == '[') {
            section = line;
            EXPECT_TRUE(seen.insert(section).second) << "section twice: " << line;
            continue;
        }
        const std::size_t eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << "line " << number << ": " << line;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        // A key found twice: only the first counts, the second is a mistake.
        EXPECT_TRUE(seen.insert(section + key).second) << "line " << number << ": " << key << " twice in " << section;
        // ";" separates the parts of a list of texts: inside a sentence, in either language, it
        // would split the message and show a wide gap.
        EXPECT_EQ(value.find("; "), std::string::npos) << "line " << number << ": " << line << " holds \"; \"";
        if (key.size() > 3 && key.compare(key.size() - 3, 3, "-de") == 0)
            continue;
        EXPECT_FALSE(value.empty() || value[0] == '#') << "line " << number << ": " << line << " is not translated";
    }
}

namespace {

// One translated entry of a language file: the German text it was made from ("<key>-de=")
// and its translation ("<key>="), with the place to name in a report.
struct Translation
{
    std::string where;
    std::string german;
    std::string text;
};

std::vector<Translation> Translations(const std::string& file)
{
    std::map<std::string, std::string> german;
    std::vector<std::pair<std::string, std::string>> texts;
    std::istringstream lines(file);
    std::string line;
    std::string section;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            section = line;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (number == 1 || eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key.size() > 3 && key.compare(key.size() - 3, 3, "-de") == 0)
            german[section + key.substr(0, key.size() - 3)] = value;
        else if (!value.empty() && value[0] != '#')
            texts.emplace_back(section + key, value + "\t" + std::to_string(number));
    }
    std::vector<Translation> out;
    for (const auto& [key, valueAndLine] : texts) {
        const auto found = german.find(key);
        if (found == german.end())
            continue;
        const std::size_t tab = valueAndLine.rfind('\t');
        out.push_back(
            {key + " (line " + valueAndLine.substr(tab + 1) + ")", found->second, valueAndLine.substr(0, tab)});
    }
    return out;
}

std::vector<fs::path> ShippedLanguageFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(SourceRoot() / "lang")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("QaloLang-", 0) == 0 && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The form by which two translations count as one: access-key marks ("&") are left out,
// and the case, which follows the text's place in a sentence or a head.
std::string Form(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// An RTF page's text with its "\\'xx" escapes made the cp1252 bytes they stand for.
std::string RtfText(const std::string& rtf)
{
    std::string text;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf.compare(i, 2, "\\'") == 0 && i + 3 < rtf.size()) {
            text += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            text += rtf[i];
        }
    }
    return text;
}

std::vector<std::string> Bracketed(const std::string& text)
{
    static const std::regex kBracket(R"(\[([^\]]*)\])");
    std::vector<std::string> parts;
    for (std::sregex_iterator it(text.begin(), text.end(), kBracket), end; it != end; ++it)
        parts.push_back((*it)[1]);
    return parts;
}

} // namespace

// A German text reads the same wherever a page or window shows it: the same label, head or
// message is one English text in every dialog, menu and message.
TEST(ShippedLanguageFiles, TranslateOneGermanTextOneWay)
{
    const std::vector<fs::path> files = ShippedLanguageFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& path : files) {
        const std::vector<Translation> translations = Translations(ReadFile(path));
        EXPECT_GT(translations.size(), 1000u) << path;
        std::map<std::string, std::map<std::string, std::vector<std::string>>> forms;
        // German texts that differ only in their access key or case are one text ("Be&enden",
        // "Beenden").
        for (const Translation& t : translations)
            forms[Form(t.german)][Form(t.text)].push_back(t.where + " " + t.german + " = " + t.text);
        std::ostringstream report;
        for (const auto& [german, byForm] : forms) {
            if (byForm.size() < 2)
                continue;
            report << "  \"" << german << "\":\n";
            for (const auto& [form, places] : byForm) {
                for (const std::string& place : places)
                    report << "    " << place << "\n";
            }
        }
        EXPECT_TRUE(report.str().empty()) << path.filename() << " translates a German text two ways:\n" << report.str();
    }
}

// A unit is one English unit in every text that holds it: in running text through the table
// below, in a head or label's brackets ("[M.-%]") by what the other texts make of it.
TEST(ShippedLanguageFiles, TranslateOneGermanUnitOneWay)
{
    // The German spellings of the unit of shares by mass and its one English spelling.
    static const std::pair<const char*, const char*> kUnits[] = {
        {"M.-%", "wt.-%"}, {"Masse-%", "wt.-%"}, {"M%", "wt.-%"}};
    const std::string file = ReadFile(EnglishFile());
    std::ostringstream report;
    std::map<std::string, std::map<std::string, std::string>> bracketed;
    for (const Translation& t : Translations(file)) {
        for (const auto& [german, english] : kUnits) {
            if (Count(t.german, german) > Count(t.text, english))
                report << "  " << t.where << ": \"" << t.german << "\" -> \"" << t.text << "\" lacks \"" << english
                       << "\"\n";
        }
        const std::vector<std::string> from = Bracketed(t.german);
        const std::vector<std::string> to = Bracketed(t.text);
        if (from.size() == to.size()) {
            for (std::size_t i = 0; i < from.size(); ++i)
                bracketed[from[i]].emplace(to[i], t.where);
        }
    }
    for (const auto& [german, english] : bracketed) {
        if (english.size() < 2)
            continue;
        report << "  [" << german << "] reads";
        for (const auto& [text, where] : english)
            report << " [" << text << "] (" << where << ")";
        report << "\n";
    }
    EXPECT_TRUE(report.str().empty()) << "a German unit with more than one English form:\n" << report.str();
}

// A German term is one English word wherever it stands, in a head as inside a longer text:
// the glossary of the terms that were once translated more than one way (cp1252, as the file).
TEST(ShippedLanguageFiles, TranslateEachGlossaryTermOneWay)
{
    static const std::pair<const char*, const char*> kGlossary[] = {
        {"siebverlust", "sieve loss"},
        {"r\xfc"
         "ckwaage",
         "final mass"},
        {"kornklasse", "size class"},
        {"sichtfl\xe4"
         "che",
         "exposed surface"},
        {"werktypische einstufung", "plant-typical classification"},
        {"werktypische sieblinie", "plant-typical grading"},
        {"werkstypische sieblinie", "plant-typical grading"},
        {"werktyp", "plant-typ"},
        {"werkstyp", "plant-typ"},
        {"bedingungsgem", "conforming"},
        {"siebturm", "sieve set"},
        {"summe flint", "sum of flint"},
        {"gesamtgehalt", "total content"},
        {"kreidekrustef\xfc"
         "hrende flinte",
         "flints with chalk crust"},
    };
    std::ostringstream report;
    const auto compare = [&report](const std::string& where, const std::string& germanText,
                                   const std::string& englishText) {
        const std::string german = Form(germanText);
        const std::string english = Form(englishText);
        for (const auto& [term, word] : kGlossary) {
            if (Count(german, term) > Count(english, word))
                report << "  " << where << ": \"" << germanText.substr(0, 200) << "\" -> \""
                       << englishText.substr(0, 200) << "\" lacks \"" << word << "\"\n";
        }
    };
    for (const Translation& t : Translations(ReadFile(EnglishFile())))
        compare(t.where, t.german, t.text);
    // The help pages: each English page beside its German one ("x-en.rtf" and "x.rtf").
    int pages = 0;
    for (const char* folder : {"trelmo/hlp", "pordex/hlp", "grano/hlp", "zelk/hlp", "brenlo/hlp"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(SourceRoot() / folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.size() < 7 || name.compare(name.size() - 7, 7, "-en.rtf") != 0)
                continue;
            const fs::path german = entry.path().parent_path() / (name.substr(0, name.size() - 7) + ".rtf");
            compare(entry.path().string(), RtfText(ReadFile(german)), RtfText(ReadFile(entry.path())));
            ++pages;
        }
    }
    EXPECT_GT(pages, 0);
    EXPECT_TRUE(report.str().empty()) << "a glossary term translated another way:\n" << report.str();
}

namespace {

// Whether a window or menu text marks an access key ("&&" is a plain ampersand).
bool HasAccessKey(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return true;
        ++i;
    }
    return false;
}

} // namespace

// A text reached by Alt and a letter in German is reached so in English too.
TEST(ShippedLanguageFiles, EveryGermanAccessKeyHasAnEnglishOne)
{
    // The main window's buttons and menu entries, as the program's German texts mark them: the
    // file's German forms must carry those marks, or the check below would pass them unseen.
    static const char* const kMainWindow[] = {
        "[Dialog-523]IDC1003", "[Dialog-523]IDC1004", "[Dialog-523]IDC1034", "[Dialog-523]IDC1035",
        "[Dialog-523]IDC1036", "[Menu-128]POS-0",     "[Menu-128]POS-1",     "[Menu-128]POS-2",
        "[Menu-128]IDM-57607", "[Menu-128]IDM-57609", "[Menu-128]IDM-57606", "[Menu-128]IDM-57665",
        "[Menu-128]IDM-9001",  "[Menu-128]IDM-9005",  "[Menu-128]IDM-9002",  "[Menu-128]IDM-9003",
        "[Menu-128]IDM-9004",  "[Menu-128]IDM-9011",  "[Menu-128]IDM-9012",  "[Menu-128]IDM-9013",
        "[Menu-128]IDM-40003", "[Menu-128]IDM-40004", "[Menu-128]IDM-57664", "[Menu-140]IDM-9213",
        "[Menu-140]IDM-9216"};
    for (const fs::path& path : ShippedLanguageFiles()) {
        const std::vector<Translation> translations = Translations(ReadFile(path));
        std::set<std::string> marked;
        std::ostringstream report;
        for (const Translation& t : translations) {
            if (!HasAccessKey(t.german))
                continue;
            marked.insert(t.where.substr(0, t.where.find(" (line ")));
            if (!HasAccessKey(t.text))
                report << "  " << t.where << ": \"" << t.german << "\" -> \"" << t.text << "\"\n";
        }
        for (const char* entry : kMainWindow)
            EXPECT_TRUE(marked.count(entry)) << path.filename() << ": " << entry << " has no German form with a key";
        EXPECT_TRUE(report.str().empty()) << path.filename() << " drops the access key of:\n" << report.str();
    }
}
