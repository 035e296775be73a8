/*
 * The tests point the language lookup at a shell script posing as the translation program, then
 * check the text returned, the lines stored in the language file and the arguments the program
 * got. A missing text goes out on the program's standard input, and the answer is cleaned, fitted
 * to the German text and stored beside it. The settings behind Language() are shared state, so
 * they are set after the test folder is created and before the first lookup.
 */
#include "common/MachineTranslate.h"

#include "common/LanguageGlobals.h"
#include "common/Translate.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kMsg = "\r\n[MsgString]";

// A translation program that notes its arguments and answers with its input in capitals.
fs::path WriteTranslator(const LanguageTestFolder& folder, const std::string& body)
{
    // The script appends its arguments as one line to args.txt and then runs the body, whose
    // output is the answer. The log therefore grows with each call.
    const fs::path script = folder.Folder() / "fake-translator";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before it is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" << (folder.Folder() / "args.txt").string()
                          << "\"\n"
                          << body;
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

std::string ReadArgs(const LanguageTestFolder& folder)
{
    std::ifstream in(folder.Folder() / "args.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(MachineTranslate, MissingTextIsTranslatedByTheProgramAndStored)
{
    LanguageTestFolder folder;
    Language().Translator = WriteTranslator(folder, "tr 'a-z' 'A-Z'\n").string();
    Language().AutoTranslate = true;

    EXPECT_EQ(TranslatedText(5200, "bitte warten"), "BITTE WARTEN");
    // An exact comparison works only here, after a single call; later checks search the grown log.
    EXPECT_EQ(ReadArgs(folder), "--fr de --to en-us -s\n");
    // Parts of a TAB text come back separated and stay parts.
    EXPECT_EQ(TranslatedText(5201, "Name\tWert"), "NAME\tWERT");
    // A TAB is stored as ';', in the German line as well as in the translation, and is turned back
    // when the text is returned.
    EXPECT_EQ(folder.Read(),
              LanguageTestFolder::Header() + kMsg
                  + "\r\nIDS-5200-de=bitte warten\r\nIDS-5200=BITTE WARTEN"
                    "\r\nIDS-5201-de=Name;Wert\r\nIDS-5201=NAME;WERT");

    // The text reaches the program as it is: no shell sees quotes, '&', '|' or "$(...)".
    EXPECT_EQ(TranslatedText(5202, "a \"b\" | c > d $(e) `f`"), "A \"B\" | C > D $(E) `F`");

    // Window and menu texts are translated without their access-key marks.
    ASSERT_TRUE(OpenLanguageFile());
    // LookupItemText works on the open language file in the section chosen here, while
    // TranslatedText is called without either step.
    LanguageFile().SetSection("\r\n[Menu-128]");
    EXPECT_EQ(LookupItemText("IDM-1001=", "&speichern", false), "SPEICHERN");
    CloseLanguageFile();
    EXPECT_NE(folder.Read().find("\r\nIDM-1001-de=speichern\r\nIDM-1001=SPEICHERN"), std::string::npos);

    // Other languages are asked for by their own code.
    Language().LanguageCode = "fr";
    // Both languages give the same capitals, so only the logged "--to fr" shows that the stored
    // English text was not reused.
    EXPECT_EQ(TranslatedText(5200, "bitte warten"), "BITTE WARTEN");
    EXPECT_NE(ReadArgs(folder).find("--fr de --to fr -s\n"), std::string::npos);
}

TEST(MachineTranslate, FailingProgramLeavesTheUntranslatedMark)
{
    struct Case
    {
        const char* name;
        std::string body; // empty: no program at all
    };
    // The last program succeeds but prints only blanks, so the exit code alone does not decide.
    const std::vector<Case> cases = {
        {"missing program", ""},
        {"program fails", "exit 3\n"},
        {"program answers nothing", "cat >/dev/null; printf '  \\n'\n"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps a text stored by one from being found by the next.
        LanguageTestFolder folder;
        Language().AutoTranslate = true;
        Language().Translator =
            c.body.empty() ? (folder.Folder() / "none").string() : WriteTranslator(folder, c.body).string();
        EXPECT_EQ(TranslatedText(5200, "Bitte warten"), "#Bitte warten") << c.name;
        EXPECT_EQ(folder.Read(),
                  LanguageTestFolder::Header() + kMsg + "\r\nIDS-5200-de=Bitte warten\r\nIDS-5200=#Bitte warten")
            << c.name;
        ASSERT_TRUE(OpenLanguageFile());
        LanguageFile().SetSection("\r\n[Menu-1]");
        EXPECT_EQ(LookupItemText("IDM-1001=", "&Datei", false), "#Datei") << c.name;
        CloseLanguageFile();
    }
}

TEST(MachineTranslate, AnswerIsCleanedAndFittedToTheGermanText)
{
    struct Case
    {
        const char* name;
        std::string german;
        std::string answer;
        // When true, commas become ';' and blanks around them go; when false, "a, b" keeps its
        // comma.
        bool keepParts;
        std::string expected;
    };
    // The cp1252 literal is split because the hex escape \xDF would otherwise take in the
    // following 'e'.
    const std::vector<Case> cases = {
        {"line end and blanks", "Text", "  Text \r\n", false, "Text"},
        {"straight quotes", "Text", "\"Text\"\n", false, "Text"},
        {"typographic quotes", "Text", "\xE2\x80\x9CText\xE2\x80\x9D", false, "Text"},
        {"blank before colon", "Wert:", "Value :", false, "Value:"},
        {"capital from the German text", "Übersicht", "overview", false, "Overview"},
        {"capital umlaut", "Übersicht", "übersicht", false, "Übersicht"},
        {"small German start stays", "bitte", "please", false, "please"},
        {"leading blank kept", " mm", "mm", false, " mm"},
        {"comma separates parts", "Name;Wert", "Name , value, unit ,x", true, "Name;value;unit;x"},
        {"semicolon with blank", "Name;Wert", "Name; value", true, "Name;value"},
        {"comma without parts stays", "Name", "a, b", false, "A, b"},
        {"cp1252 answer", "Größe",
         "Gr\xF6\xDF"
         "e",
         false, "Größe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitTranslation(c.german, CleanTranslatorOutput(c.answer), c.keepParts), c.expected) << c.name;
}

} // namespace
