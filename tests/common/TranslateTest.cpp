/*
 * Checks the layer that looks texts up in a language file, shows them, and adds a marked entry for
 * a text that has none. Most tests write a file into a LanguageTestFolder, call TranslateString or
 * TranslatedText with an id and the German text, and then compare both the shown text and the
 * bytes of the file. The language code, PrintGerman and the kept file buffer are shared globals,
 * so the folder and the settings come before the first lookup. Further tests cover escaping,
 * sections, rereading after a change, and files that are locked, protected or unreadable.
 */
#include "common/Translate.h"

#include "common/BraskLangFile.h"
#include "common/LanguageGlobals.h"
#include "common/TextTokenizer.h"
#include "common/platform/FileLock.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Entries begin with a line break and do not end with one, so the file has none at its end and a
// new entry can be compared as plain text added behind the old content.
const std::string kMsg = "\r\n[MsgString]";

// Pretends the file was last changed an hour ago, so that the layer may trust its kept copy.
void MakeOld(const fs::path& path)
{
    // Tests that count loads need this after Write, since a file with a fresh time might be read
    // again although nothing changed.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST(LanguageFile, MissingMessageIsAppendedOnceAndShownWithHash)
{
    LanguageTestFolder folder;
    std::string text = "zurück";
    TranslateString(5121, text);
    EXPECT_EQ(text, "#zurück");
    // The German text goes under the key with "-de" and the shown text under the plain key, with
    // "#" marking it as not yet translated. The literal is split after \xFC because c is a hex
    // digit and would be read as part of the escape.
    const std::string expected = LanguageTestFolder::Header() + kMsg
        + "\r\nIDS-5121-de=zur\xFC"
          "ck\r\nIDS-5121=#zur\xFC"
          "ck";
    EXPECT_EQ(folder.Read(), expected);

    // Found again: the same text, the file unchanged.
    EXPECT_EQ(TranslatedText(5121, "zurück"), "#zurück");
    EXPECT_EQ(folder.Read(), expected);
    EXPECT_EQ(LanguageFileError(), "");
}

TEST(LanguageFile, AppendedMessageEntriesAreStoredByteForByte)
{
    struct Case
    {
        const char* name;
        int id;
        std::string german;
        std::string entry; // what the file gains
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"tab written as ';'", 5001, "Name\tWert", "\r\nIDS-5001-de=Name;Wert\r\nIDS-5001=#Name;Wert", "#Name\tWert"},
        {"access key removed", 5002, "&Speichern", "\r\nIDS-5002-de=Speichern\r\nIDS-5002=#Speichern", "#Speichern"},
        {"escapes", 5003, "Zeile 1\nC:\\temp\r",
         "\r\nIDS-5003-de=Zeile 1\\nC:\\\\temp\\r\r\nIDS-5003=#Zeile 1\\nC:\\\\temp\\r", "#Zeile 1\nC:\\temp\r"},
        {"cp1252 beyond Latin-1", 5004, "Preis 5 € – netto",
         "\r\nIDS-5004-de=Preis 5 \x80 \x96 netto\r\nIDS-5004=#Preis 5 \x80 \x96 netto", "#Preis 5 € – netto"},
    };
    LanguageTestFolder folder;
    for (const Case& c : cases) {
        const std::string before = folder.Read();
        EXPECT_EQ(TranslatedText(c.id, c.german), c.shown) << c.name;
        const std::string after = folder.Read();
        // Only the first row starts without a file, so its entry comes with the header and the
        // section line. Later rows must leave the old bytes as they were and add just their entry.
        if (!before.empty())
            EXPECT_EQ(after, before + c.entry) << c.name;
        else
            EXPECT_EQ(after, LanguageTestFolder::Header() + kMsg + c.entry) << c.name;
    }
}

TEST(LanguageFile, NorwegianFileHoldsOnlyTheGermanText)
{
    LanguageTestFolder folder;
    Language().LanguageCode = "nb";
    EXPECT_EQ(TranslatedText(5121, "zurück"), "zurück");
    // For "nb" the German text itself is the value: there is no "-de" line and no "#", neither in
    // the file nor in the shown text. The second call must find this entry and not add another.
    EXPECT_EQ(folder.Read("nb"),
              LanguageTestFolder::Header("nb") + kMsg
                  + "\r\nIDS-5121=zur\xFC"
                    "ck");
    EXPECT_EQ(TranslatedText(5121, "zurück"), "zurück");
}

TEST(LanguageFile, ExistingEntriesAreShownUnescapedWithTheirParts)
{
    struct Case
    {
        const char* name;
        int id;
        std::string german;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"translated", 5000, "zurück", "Back"},     {"untranslated keeps its '#'", 5001, "zurück", "#zurück"},
        {"';' shown as TAB", 5002, "x\ty", "A\tB"}, {"escapes", 5003, "zwei Zeilen", "Line\nTwo\\"},
        {"cp1252 value", 5004, "Größe", "Größe"},   {"key inside a value is no entry", 5006, "nicht da", "#nicht da"},
    };
    LanguageTestFolder folder;
    // A key counts only at the start of a line, so the "IDS-5006=" within the value of 5005 must
    // not answer for id 5006. The entries have no "-de" lines, and looking them up does not add
    // any.
    const std::string file = LanguageTestFolder::Header() + kMsg
        + "\r\nIDS-5000=Back\r\nIDS-5001=#zur\xFC"
          "ck"
        + "\r\nIDS-5002=A;B\r\nIDS-5003=Line\\nTwo\\\\\r\nIDS-5004=Gr\xF6\xDF"
          "e"
        + "\r\nIDS-5005=see IDS-5006=x";
    folder.Write(file);
    for (const Case& c : cases)
        EXPECT_EQ(TranslatedText(c.id, c.german), c.shown) << c.name;
    // Only the missing 5006 adds lines; the "#" of 5001 is part of its stored value and is not set
    // a second time.
    EXPECT_EQ(folder.Read(), file + "\r\nIDS-5006-de=nicht da\r\nIDS-5006=#nicht da");
}

TEST(LanguageFile, ValueWithTooFewPartsIsCompletedInPlace)
{
    LanguageTestFolder folder;
    folder.Write(LanguageTestFolder::Header() + kMsg + "\r\nIDS-5300-de=A;B;C\r\nIDS-5300=X\r\nIDS-5301=Y");
    // The German text has three parts and the value just one, so parts 2 and 3 are shown as "#"
    // and written into the same line as ";#;#". The entry 5301 behind it has to move along
    // unharmed.
    EXPECT_EQ(TranslatedText(5300, "A\tB\tC"), "X\t#\t#");
    const std::string completed =
        LanguageTestFolder::Header() + kMsg + "\r\nIDS-5300-de=A;B;C\r\nIDS-5300=X;#;#\r\nIDS-5301=Y";
    EXPECT_EQ(folder.Read(), completed);
    // Asked again, nothing more is added.
    EXPECT_EQ(TranslatedText(5300, "A\tB\tC"), "X\t#\t#");
    EXPECT_EQ(folder.Read(), completed);
}

TEST(LanguageFile, TextsStayGermanWithoutTouchingAnyFile)
{
    struct Case
    {
        const char* name;
        std::string code;
        int id;
        std::string text;
        bool printGerman;
        bool printing;
    };
    // Length is counted in characters and not in bytes: "äb" takes three bytes in UTF-8 but is
    // still too short to be given an entry. PrintGerman needs printing as well, and a code with a
    // path in it must not lead out of the folder.
    const std::vector<Case> cases = {
        {"German", "de", 5000, "zurück", false, false},
        {"no language", "", 5000, "zurück", false, false},
        {"id below 1000", "en", 999, "zurück", false, false},
        {"two characters", "en", 5000, "ab", false, false},
        {"two characters, one of them an umlaut", "en", 5000, "äb", false, false},
        {"printing with PrintGerman", "en", 5000, "zurück", true, true},
        {"code that is no file name", "../en", 5000, "zurück", false, false},
    };
    for (const Case& c : cases) {
        LanguageTestFolder folder;
        Language().LanguageCode = c.code;
        Language().PrintGerman = c.printGerman;
        std::string text = c.text;
        TranslateString(c.id, text, c.printing);
        EXPECT_EQ(text, c.text) << c.name;
        // An unchanged text is not enough, because a lookup could still have created a language
        // file; the empty folder rules that out.
        EXPECT_TRUE(fs::is_empty(folder.Folder())) << c.name;
    }
}

TEST(LanguageFile, ShortTextsAreTranslatedOnlyFromAnEntry)
{
    LanguageTestFolder folder;
    // Texts of up to two characters use an entry if there is one, as "ja" does with "yes". Without
    // one, "ab" comes back without "#" and the file gains nothing.
    const std::string file = LanguageTestFolder::Header() + kMsg + "\r\nIDS-6000-de=ja\r\nIDS-6000=yes\r\nIDS-6002=m";
    folder.Write(file);
    EXPECT_EQ(TranslatedText(6000, "ja", true), "yes");
    EXPECT_EQ(TranslatedText(6002, "m"), "m");
    EXPECT_EQ(TranslatedText(6003, "ab"), "ab");
    EXPECT_EQ(TranslatedText(6004, ""), "");
    EXPECT_EQ(folder.Read(), file);
    // The setting takes effect at the next call and wins over an existing entry, but only for
    // texts that are printed.
    Language().PrintGerman = true;
    EXPECT_EQ(TranslatedText(6000, "ja", true), "ja");
    EXPECT_EQ(TranslatedText(6000, "ja", false), "yes");
}

TEST(LanguageFile, PrintGermanOnlyKeepsPrintedTexts)
{
    LanguageTestFolder folder;
    folder.Write(LanguageTestFolder::Header() + kMsg + "\r\nIDS-5000=Back");
    Language().PrintGerman = true;
    EXPECT_EQ(TranslatedText(5000, "zurück", true), "zurück");
    EXPECT_EQ(TranslatedText(5000, "zurück", false), "Back");
    Language().PrintGerman = false;
    EXPECT_EQ(TranslatedText(5000, "zurück", true), "Back");
}

TEST(LanguageFile, FileWithByteOrderMarkIsReadAndWrittenAsUtf8)
{
    LanguageTestFolder folder;
    // The byte order mark decides the encoding for both directions: "Größe €" is read as UTF-8,
    // and the new "Prüfung" is added as UTF-8 and not with the single byte \xFC used in files
    // without the mark.
    const std::string file = "\xEF\xBB\xBF" + LanguageTestFolder::Header() + kMsg + "\r\nIDS-5000=Größe €";
    folder.Write(file);
    EXPECT_EQ(TranslatedText(5000, "Größe"), "Größe €");
    EXPECT_EQ(TranslatedText(5001, "Prüfung"), "#Prüfung");
    EXPECT_EQ(folder.Read(), file + "\r\nIDS-5001-de=Prüfung\r\nIDS-5001=#Prüfung");
}

TEST(LanguageFile, NewEntryKeepsTheFollowingSectionFindable)
{
    LanguageTestFolder folder;
    const std::string head = LanguageTestFolder::Header() + "\r\n\r\n[Dialog-600]\r\nCAPTION=Title";
    const std::string tail = "\r\n\r\n[Dialog-601]\r\nIDC1001=Done";
    folder.Write(head + tail);
    ASSERT_TRUE(OpenLanguageFile());
    // The section is given with the blank line before it, just as it stands in the file. It
    // applies to the lookups that follow until the next SetSection.
    LanguageFile().SetSection("\r\n\r\n[Dialog-600]");
    // The new entry goes to the end of its own section, before the blank line that opens
    // [Dialog-601]. Were it put at the end of the file, it would belong to the other dialog.
    EXPECT_EQ(LookupItemText("IDC1005=", "&Neu", false), "#Neu");
    EXPECT_EQ(LookupItemText("CAPTION=", "Titel", true), "Title");
    LanguageFile().SetSection("\r\n\r\n[Dialog-601]");
    EXPECT_EQ(LookupItemText("IDC1001=", "Fertig", false), "Done");
    LanguageFile().SetSection("\r\n\r\n[Dialog-602]");
    // IDC1001 exists in [Dialog-601], but a key counts only within the current section, so a new
    // entry is made here together with the missing section.
    EXPECT_EQ(LookupItemText("IDC1001=", "Neu", false), "#Neu");
    // Asked for last, the caption still ends up as the first entry of the new section, before
    // IDC1001.
    EXPECT_EQ(LookupItemText("CAPTION=", "Kopf", true), "#Kopf");
    CloseLanguageFile();
    EXPECT_EQ(folder.Read(),
              head + "\r\nIDC1005-de=Neu\r\nIDC1005=#Neu" + tail
                  + "\r\n\r\n[Dialog-602]\r\nCAPTION-de=Kopf\r\nCAPTION=#Kopf"
                    "\r\nIDC1001-de=Neu\r\nIDC1001=#Neu");
}

TEST(LanguageFile, EscapesRoundTripExceptTheAccessKeyMarks)
{
    // A backslash is doubled so that a typed "\t" does not come back as a tab. Escape writes a
    // real tab as "\t"; the ";" in message entries is not its work. It drops each "&", so "&&"
    // leaves only the two blanks around it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\tb\nc\rd\\e", "a\\tb\\nc\\rd\\\\e"},
        {"&Datei && Ende", "Datei  Ende"},
        {"\\t stays two characters", "\\\\t stays two characters"},
    };
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(BraskLangFile::Escape(text), stored);
        std::string withoutMarks = text;
        withoutMarks.erase(std::remove(withoutMarks.begin(), withoutMarks.end(), '&'), withoutMarks.end());
        EXPECT_EQ(BraskLangFile::Unescape(stored), withoutMarks);
    }
    // A backslash before another letter, or at the end, is kept.
    EXPECT_EQ(BraskLangFile::Unescape("a\\xb\\"), "a\\xb\\");
}

TEST(LanguageFile, UnreadableOrProtectedFileIsNeverReplaced)
{
    {
        // Something that cannot be read as a file: the texts stay German, nothing is created.
        LanguageTestFolder folder;
        // A folder with the name of the language file makes reading fail. In that case the text
        // must come back without "#", and the error text must be set.
        fs::create_directory(folder.FileOf());
        EXPECT_EQ(TranslatedText(5000, "zurück"), "zurück");
        EXPECT_TRUE(fs::is_directory(folder.FileOf()));
        EXPECT_NE(LanguageFileError(), "");
    }
    {
        // A write-protected file still translates, but gains nothing.
        LanguageTestFolder folder;
        const std::string file = LanguageTestFolder::Header() + kMsg + "\r\nIDS-5000=Back";
        folder.Write(file);
        fs::permissions(folder.FileOf(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(TranslatedText(5000, "zurück"), "Back");
        // The "#" shows that the entry is missing even though it cannot be stored. A text with
        // several parts gets a single "#" at the front.
        EXPECT_EQ(TranslatedText(5001, "weiter"), "#weiter");
        EXPECT_EQ(TranslatedText(5002, "Neu\tAlt"), "#Neu\tAlt");
        EXPECT_EQ(folder.Read(), file);
    }
}

TEST(LanguageFile, KeptBufferIsReadOnceAndAgainWhenTheFileChanges)
{
    LanguageTestFolder folder;
    std::string file = LanguageTestFolder::Header() + kMsg;
    for (int id = 5000; id < 5050; ++id)
        file += "\r\nIDS-" + std::to_string(id) + "=T" + std::to_string(id);
    folder.Write(file);
    MakeOld(folder.FileOf());
    // The buffer is shared and may have been loaded by earlier tests, so only the difference in
    // the count is checked: fifty lookups may cost one load.
    const int loads = LanguageFile().LoadCount();
    for (int id = 5000; id < 5050; ++id)
        ASSERT_EQ(TranslatedText(id, "Text"), "T" + std::to_string(id));
    EXPECT_EQ(LanguageFile().LoadCount(), loads + 1);

    // Another program changes the file: the next call sees the change.
    folder.Write(LanguageTestFolder::Header() + kMsg + "\r\nIDS-5000=Changed");
    MakeOld(folder.FileOf());
    EXPECT_EQ(TranslatedText(5000, "Text"), "Changed");
    EXPECT_EQ(LanguageFile().LoadCount(), loads + 2);
}

TEST(LanguageFile, EntriesOfAnotherProgramAreKeptWhenAppending)
{
    LanguageTestFolder folder;
    EXPECT_EQ(TranslatedText(5000, "erster"), "#erster");
    // Another program appends its own entry behind our back, right after our write.
    const std::string other = folder.Read() + "\r\nIDS-6000-de=fremd\r\nIDS-6000=foreign";
    // MakeOld is not called here, so the foreign entry has to be noticed while the file time is
    // still fresh from our own write.
    folder.Write(other);
    EXPECT_EQ(TranslatedText(6000, "fremd"), "foreign");
    // The append must start from the file as it is now; writing back the buffer from the first
    // call would lose entry 6000.
    EXPECT_EQ(TranslatedText(5001, "zweiter"), "#zweiter");
    EXPECT_EQ(folder.Read(), other + "\r\nIDS-5001-de=zweiter\r\nIDS-5001=#zweiter");
}

TEST(LanguageFile, WhileAnotherProgramHoldsTheFileNothingIsAppended)
{
    LanguageTestFolder folder;
    const std::string file = LanguageTestFolder::Header() + kMsg + "\r\nIDS-5000=Back";
    folder.Write(file);
    FileLock other;
    ASSERT_TRUE(other.LockInPlace(folder.FileOf(), 1000));
    // The lock of the other holder stops writing but not reading, so existing entries are still
    // translated.
    EXPECT_EQ(TranslatedText(5000, "zurück"), "Back");
    EXPECT_EQ(TranslatedText(5001, "weiter"), "#weiter");
    EXPECT_EQ(folder.Read(), file);
    other.Unlock();
    // The same id is asked again after the unlock: a failed append must not be remembered as done,
    // or the entry would never reach the file.
    EXPECT_EQ(TranslatedText(5001, "weiter"), "#weiter");
    EXPECT_EQ(folder.Read(), file + "\r\nIDS-5001-de=weiter\r\nIDS-5001=#weiter");
    // The file itself is the lock: nothing but the language file lies in the program folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Folder()), {}), 1);
}

} // namespace

TEST(LanguageFile, TokenizerOfATextIdReadsTheTranslatedTokens)
{
    LanguageTestFolder folder;
    folder.Write(LanguageTestFolder::Header() + kMsg + "\r\nIDS-5010=wet|dry");
    // The whole text is translated first and split at '|' afterwards, so one entry holds all
    // tokens and the translation must keep the separators.
    CTextTokenizer tokens(5010, "nass|trocken", '|');
    EXPECT_EQ(tokens.NextToken(), "wet");
    EXPECT_EQ(tokens.NextToken(), "dry");
    // After the last token further calls give an empty text.
    EXPECT_EQ(tokens.NextToken(), "");
}
