#include "common/Translate.h"

#include "common/BraskLangFile.h"
#include "common/LanguageGlobals.h"
#include "common/MachineTranslate.h"
#include "common/platform/Utf8Text.h"
#include "common/platform/SystemInfo.h"
#include "common/PagePrintScope.h"

#include <algorithm>
#include <mutex>

namespace fs = std::filesystem;

namespace {

// The file is kept for the whole run, so that its buffer serves every call until the file
// changes on disk.
BraskLangFile& SharedFile()
{
    static BraskLangFile file;
    return file;
}

std::recursive_mutex& LayerMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

std::string& LastError()
{
    static std::string error;
    return error;
}

// A code becomes part of a file name: nothing that could lead out of the folder.
bool IsUsableCode(const std::string& code)
{
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// The value stored for a German text that the file lacks (file encoding, not escaped):
// "#" + German, or with AutoTranslate the translation of forTranslation (UTF-8). A failed
// translation is never stored empty: the text would vanish from the window for good.
std::string NewValue(const BraskLangFile& file, const std::string& forTranslation, const std::string& germanFile,
                     bool keepParts)
{
    const LanguageGlobals& language = Language();
    if (language.AutoTranslate) {
        std::string translation;
        std::string error;
        if (MachineTranslate(language.LanguageCode, forTranslation, translation, &error)) {
            translation = FitTranslation(forTranslation, translation, keepParts);
            if (!translation.empty())
                return file.ToFileText(translation);
        } else {
            LastError() = error;
        }
    }
    return "#" + germanFile;
}

std::string WithoutAmpersands(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

} // namespace

fs::path LanguageFilePath()
{
    const LanguageGlobals& language = Language();
    fs::path folder = language.ProgramFolder;
    if (folder.empty() && !SystemInfo::ProgramFolder(folder))
        return fs::path();
    return folder / ("QaloLang-" + language.LanguageCode + ".txt");
}

bool OpenLanguageFile()
{
    const LanguageGlobals& language = Language();
    if (language.IsGerman() || !IsUsableCode(language.LanguageCode))
        return false;
    const fs::path path = LanguageFilePath();
    if (path.empty())
        return false;
    LayerMutex().lock();
    if (!SharedFile().InSession())
        LastError().clear();
    std::string error;
    if (!SharedFile().Begin(path, language.LanguageCode, language.FileLockTimeoutMs, &error)) {
        LastError() = error;
        LayerMutex().unlock();
        return false;
    }
    return true;
}

void CloseLanguageFile()
{
    BraskLangFile& file = SharedFile();
    if (!file.InSession())
        return;
    std::string error;
    if (!file.End(&error))
        LastError() = error;
    LayerMutex().unlock();
}

BraskLangFile& LanguageFile()
{
    return SharedFile();
}

std::string LanguageFileError()
{
    std::lock_guard<std::recursive_mutex> lock(LayerMutex());
    return LastError();
}

void LookupText(const std::string& key, std::string& text)
{
    BraskLangFile& file = LanguageFile();
    const int germanParts = static_cast<int>(std::count(text.begin(), text.end(), '\t')) + 1;
    std::string value;
    if (file.FindEntry(key, value)) {
        // A value with fewer parts than the German text gets "#" parts, stored in its own
        // line: a second entry further down would never be found.
        const int missing = germanParts - (static_cast<int>(std::count(value.begin(), value.end(), ';')) + 1);
        if (missing > 0) {
            std::string pad;
            for (int i = 0; i < missing; ++i)
                pad += ";#";
            value += pad;
            file.ExtendFoundValue(pad);
        }
    } else {
        std::string german = text;
        std::replace(german.begin(), german.end(), '\t', ';');
        const std::string germanFile = file.ToFileText(german);
        const std::string escapedGerman = BraskLangFile::Escape(germanFile);
        if (file.GermanOnlyEntries()) {
            value = escapedGerman;
        } else {
            value = BraskLangFile::Escape(NewValue(file, german, germanFile, germanParts > 1));
            const int parts = static_cast<int>(std::count(value.begin(), value.end(), ';')) + 1;
            for (int i = parts; i < germanParts; ++i)
                value += ";#";
        }
        file.AddEntry(key, escapedGerman, value, false);
    }
    std::replace(value.begin(), value.end(), ';', '\t');
    text = file.ToUtf8(BraskLangFile::Unescape(value));
}

std::string LookupItemText(const std::string& key, const std::string& german, bool isCaption)
{
    BraskLangFile& file = LanguageFile();
    std::string value;
    if (!file.FindEntry(key, value)) {
        const std::string germanFile = file.ToFileText(german);
        const std::string escapedGerman = BraskLangFile::Escape(germanFile);
        value = file.GermanOnlyEntries()
            ? escapedGerman
            : BraskLangFile::Escape(NewValue(file, WithoutAmpersands(german), germanFile, false));
        file.AddEntry(key, escapedGerman, value, isCaption);
    }
    return file.ToUtf8(BraskLangFile::Unescape(value));
}

void TranslateString(int id, std::string& text, bool printing)
{
    const LanguageGlobals& language = Language();
    printing = printing || PagePrintScope::Active();
    if ((language.PrintGerman && printing) || language.IsGerman() || id < 1000 || text.empty())
        return;
    // A short text ("ja", "m") is translated when the file has its entry, but never added:
    // translators are not asked for every unit and sign.
    const bool shortText = Utf8Text::CountChars(text) < 3;
    if (shortText && !fs::exists(LanguageFilePath()))
        return;
    if (!OpenLanguageFile())
        return;
    LanguageFile().SetSection("\r\n[MsgString]");
    const std::string key = "IDS-" + std::to_string(id) + "=";
    std::string value;
    if (!shortText || LanguageFile().FindEntry(key, value))
        LookupText(key, text);
    CloseLanguageFile();
}

std::string TranslatedText(int id, const std::string& german, bool printing)
{
    std::string text = german;
    TranslateString(id, text, printing);
    return text;
}
