#include "trelmo/report/StoredProgramText.h"

#include "common/BraskLangFile.h"
#include "common/LanguageGlobals.h"
#include "common/StoredText.h"
#include "common/Translate.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The translation the open language file holds for the id; "" without one ("#" + German is
// an entry still waiting for its translator).
std::string EntryOf(BraskLangFile& file, int id)
{
    file.SetSection("\r\n[MsgString]");
    std::string value;
    if (!file.FindEntry("IDS-" + std::to_string(id) + "=", value))
        return std::string();
    value = file.ToUtf8(BraskLangFile::Unescape(value));
    return value.empty() || value[0] == '#' ? std::string() : value;
}

// The file of the current language and, when that is another, the English file beside it,
// held open while the spellings are read (under the lock of their cache), so that the many
// look-ups take the file's lock once.
class LookupSession
{
public:
    LookupSession()
    {
        m_current = OpenLanguageFile();
        if (Language().LanguageCode == "en")
            return;
        const std::filesystem::path path = LanguageFilePath().parent_path() / "QaloLang-en.txt";
        std::error_code ec;
        if (path.parent_path().empty() || !std::filesystem::is_regular_file(path, ec))
            return;
        m_english = EnglishFile().Begin(path, "en", Language().FileLockTimeoutMs);
    }
    ~LookupSession()
    {
        if (m_english)
            EnglishFile().End();
        if (m_current)
            CloseLanguageFile();
    }
    LookupSession(const LookupSession&) = delete;
    LookupSession& operator=(const LookupSession&) = delete;

    // The id's entry in the current language's file. Only looked up, never added: a page
    // that merely checks a stored text asks the translators for nothing.
    std::string Current(int id) const { return m_current ? EntryOf(LanguageFile(), id) : std::string(); }
    // The id's entry in the English file, whatever language is set.
    std::string English(int id) const
    {
        if (Language().LanguageCode == "en")
            return Current(id);
        return m_english ? EntryOf(EnglishFile(), id) : std::string();
    }

private:
    static BraskLangFile& EnglishFile()
    {
        static BraskLangFile file;
        return file;
    }

    bool m_current = false;
    bool m_english = false;
};

// The ways each stored text may have been written: German, English and the current language.
using SpellingTable = std::map<int, std::vector<std::string>>;

void AddSpellings(const LookupSession& session, const StoredText& text, SpellingTable& table)
{
    if (text.id == 0)
        return;
    std::vector<std::string>& spellings = table[text.id];
    spellings.push_back(text.german);
    for (const std::string& entry : {session.English(text.id), session.Current(text.id)}) {
        if (!entry.empty())
            spellings.push_back(entry);
    }
}

SpellingTable ReadSpellings()
{
    const LookupSession session;
    SpellingTable table;
    for (const StoredText* text : kStoredLabels)
        AddSpellings(session, *text, table);
    for (const StoredText* text : kStoredWords)
        AddSpellings(session, *text, table);
    for (const StoredText* text : kRequirementNames)
        AddSpellings(session, *text, table);
    for (const StoredText* text : kPurityPresets)
        AddSpellings(session, *text, table);
    for (const StoredText* text : kRecycledPresets)
        AddSpellings(session, *text, table);
    return table;
}

// A language file as far as a change to it shows: path, size and time of the last write.
std::string FileStamp(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return path.string() + "|-";
    const auto time = std::filesystem::last_write_time(path, ec);
    return path.string() + "|" + std::to_string(size) + "|" + std::to_string(time.time_since_epoch().count());
}

std::atomic<StoredProgramText::Clock> g_clock{nullptr};

std::chrono::steady_clock::time_point Now()
{
    const StoredProgramText::Clock clock = g_clock.load();
    return clock ? clock() : std::chrono::steady_clock::now();
}

// The spellings, read again only when the language or one of its files changed: a page asks
// for every label it prints, and each look-up would search the whole file. The files are
// looked at no more than once a second for the same language settings, since a page of many
// labels would otherwise spend more on finding them than on drawing itself.
std::shared_ptr<const SpellingTable> KnownSpellings()
{
    static std::mutex mutex;
    static std::string cachedSettings;
    static std::string cachedKey;
    static std::chrono::steady_clock::time_point checkedAt;
    static std::shared_ptr<const SpellingTable> cached;
    const std::string settings = Language().LanguageCode + "|" + Language().ProgramFolder.string();
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (cached && settings == cachedSettings && Now() - checkedAt < std::chrono::seconds(1))
            return cached;
    }
    const std::filesystem::path current = LanguageFilePath();
    const std::string key =
        Language().LanguageCode + "|" + FileStamp(current) + "|" + FileStamp(current.parent_path() / "QaloLang-en.txt");
    std::lock_guard<std::mutex> lock(mutex);
    if (!cached || key != cachedKey) {
        cached = std::make_shared<const SpellingTable>(ReadSpellings());
        // Reading may have created the current file: stamp it as it is now.
        cachedKey = Language().LanguageCode + "|" + FileStamp(current) + "|"
            + FileStamp(current.parent_path() / "QaloLang-en.txt");
    }
    cachedSettings = settings;
    checkedAt = Now();
    return cached;
}

// The forms of a text; a label of its suffix alone has the empty word. A text missing from
// the lists of StoredText.h is known in German only.
std::vector<std::string> Spellings(const SpellingTable& table, const StoredText& text)
{
    if (text.id == 0)
        return {std::string()};
    const auto found = table.find(text.id);
    return found == table.end() ? std::vector<std::string>{text.german} : found->second;
}

// The suffix with its unit of shares by mass in each spelling.
std::vector<std::string> SuffixSpellings(const SpellingTable& table, const std::string& suffix)
{
    static const std::string unit = kTextMassPercentUnit.german;
    const std::size_t at = suffix.find(unit);
    if (at == std::string::npos)
        return {suffix};
    std::vector<std::string> spellings;
    for (const std::string& spelling : Spellings(table, kTextMassPercentUnit))
        spellings.push_back(std::string(suffix).replace(at, unit.size(), spelling));
    return spellings;
}

bool IsSpelling(const SpellingTable& table, const std::string& stored, const StoredText& text)
{
    for (const std::string& spelling : Spellings(table, text)) {
        if (stored == spelling)
            return true;
    }
    return false;
}

bool MatchesForm(const SpellingTable& table, const std::string& stored, const StoredText& form)
{
    const std::vector<std::string> suffixes = SuffixSpellings(table, form.suffix);
    for (const std::string& word : Spellings(table, form)) {
        for (const std::string& suffix : suffixes) {
            if (stored == word + suffix)
                return true;
        }
    }
    return false;
}

// The remainder of text after a beginning in one of the spellings of start; false without one.
bool StripStart(const SpellingTable& table, std::string& text, const StoredText& start)
{
    for (const std::string& spelling : Spellings(table, start)) {
        if (!spelling.empty() && text.compare(0, spelling.size(), spelling) == 0) {
            text.erase(0, spelling.size());
            return true;
        }
    }
    return false;
}

bool StripEnd(const SpellingTable& table, std::string& text, const StoredText& end)
{
    for (const std::string& spelling : Spellings(table, end)) {
        if (!spelling.empty() && text.size() >= spelling.size()
            && text.compare(text.size() - spelling.size(), spelling.size(), spelling) == 0) {
            text.erase(text.size() - spelling.size());
            return true;
        }
    }
    return false;
}

} // namespace

std::string StoredProgramText::Label(const std::string& stored)
{
    if (stored.empty())
        return stored;
    const std::shared_ptr<const SpellingTable> known = KnownSpellings();
    const SpellingTable& table = *known;
    for (const StoredText* form : kStoredLabels) {
        if (MatchesForm(table, stored, *form))
            return form->Printed();
    }
    for (const StoredText* name : kRequirementNames) {
        if (MatchesForm(table, stored, *name))
            return name->Printed();
    }
    return stored;
}

bool StoredProgramText::IsLabel(const std::string& stored, const StoredText& label)
{
    const std::shared_ptr<const SpellingTable> known = KnownSpellings();
    return MatchesForm(*known, stored, label);
}

std::string StoredProgramText::Choice(const std::string& stored, std::initializer_list<StoredText> choices)
{
    std::vector<const StoredText*> list;
    for (const StoredText& choice : choices)
        list.push_back(&choice);
    return Choice(stored, list.data(), list.size());
}

std::string StoredProgramText::Choice(const std::string& stored, const StoredText* const* choices, std::size_t count)
{
    if (stored.empty())
        return stored;
    const std::shared_ptr<const SpellingTable> known = KnownSpellings();
    const SpellingTable& table = *known;
    for (std::size_t k = 0; k < count; ++k) {
        if (IsSpelling(table, stored, *choices[k]))
            return choices[k]->Printed();
    }
    return stored;
}

std::string StoredProgramText::ShownChoice(const std::string& stored, std::initializer_list<StoredText> choices)
{
    if (stored.empty())
        return stored;
    const std::shared_ptr<const SpellingTable> known = KnownSpellings();
    for (const StoredText& choice : choices) {
        if (IsSpelling(*known, stored, choice))
            return choice.Word();
    }
    return stored;
}

std::string StoredProgramText::RequirementNote(const std::string& stored)
{
    const std::shared_ptr<const SpellingTable> known = KnownSpellings();
    const SpellingTable& table = *known;
    std::string limit = stored;
    if (!StripStart(table, limit, kTextNoteRequired) || !StripEnd(table, limit, kTextNoteMet))
        return stored;
    const bool notMet = StripEnd(table, limit, kTextNoteNot);
    // The limit is followed by one blank before "nicht "/"erfüllt".
    if (limit.empty() || limit.back() != ' ')
        return stored;
    return kTextNoteRequired.Printed() + limit + (notMet ? kTextNoteNot.Printed() : std::string())
        + kTextNoteMet.Printed();
}

void StoredProgramText::SetClock(Clock clock)
{
    g_clock.store(clock);
}
