/*
 * Checks the search for German literals in two ways: on small source fragments held in tables, and
 * on the program folders under QALO_SOURCE_DIR. The fragment tests fix what counts as German, what
 * counts as going through a text id, and how narrowly a kept literal is matched. The tree test
 * turns kKept into the list that UnkeptGermanLiterals takes, then fails both for a German literal
 * outside that list and for a list entry the sources no longer bear out. A kept text and its entry
 * in kKept therefore have to change together.
 */
#include "GermanLiterals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(GermanLiterals, WhatReadsAsGerman)
{
    const struct
    {
        // Written as the literal stands in the source, with escapes unresolved. "Zeile\\nund mehr"
        // holds a backslash and the letter n, so the word "und" must be found although a letter
        // touches it on the left.
        const char* text;
        bool german;
    } cases[] = {
        {"Prüfnummer", true},
        {"Maß", true},
        {"minderfestes Rand- und Kontaktgestein", true},
        {"Kornscheide (GS)", true},
        {"Zeile\\nund mehr", true},
        {"Sample mass [g]", false},
        {"VA_GS_REINHEIT", false},
        {"|%1|", false},
        {"Stundenplan", false}, // holds "und" only inside a word
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadsAsGerman(c.text), c.german) << c.text;
}

// Each row is a fragment of C++ that is searched as if it were a whole file. Many rows come in
// pairs that differ in one point, such as a table used beside an id and the same table used
// without one, so a change to the search that blurs the two fails one row of the pair.
TEST(GermanLiterals, WhichGoThroughATextId)
{
    const struct
    {
        const char* name;
        const char* source;
        // True when at least one literal is reported. How many there are, and on which line, is
        // not compared here.
        bool found;
    } cases[] = {
        {"a plain table of names", "static const char* const kNames[] = {\"tonige Bestandteile\", \"Gestein\"};\n",
         true},
        {"a message without id", "ShowMessage(\"Bitte wählen\", \"qalo\", MsgOk);\n", true},
        {"a default beside its id", "x = TranslatedText(kTextPurity, \"Reinheit der Probe\");\n", false},
        {"a default split over lines", "x = TranslatedText(5145,\n    \"Beenden Sie \"\n    \"bitte zuerst\");\n",
         false},
        {"a row of id and text",
         "const Row rows[] = {{9104, \"Dearchivieren\"}, {IdOpen, QStringLiteral(\"Öffnen\")}};\n", false},
        {"a stored text", "inline constexpr StoredText kTextX{23200, \"tonige Bestandteile\"};\n", false},
        {"an id with an offset", "MakeLabel(3000 + c, QString::fromUtf8(\"Körner\"));\n", false},
        {"the id is in another statement", "int id = 3000; auto* l = Label(\"Körner\");\n", true},
        {"a block is no list", "if (x) { Show(\"Körner\"); }\nint y[] = {3000};\n", true},
        {"a table used beside ids",
         "const char* heads[] = {\"Rückstand\", \"gut\"};\nvoid f() { MakeLabel(kFirstId + c, heads[c]); }\n", false},
        {"a row in parentheses of a table used beside ids",
         "const char* heads[] = {(\"Rückstand \"\n \"gesamt\"), \"gut\"};\nvoid f() { MakeLabel(kFirstId + c, "
         "heads[c]); }\n",
         false},
        {"a table used without ids", "const char* heads[] = {\"Rückstand\", \"gut\"};\nvoid f() { Show(heads[c]); }\n",
         true},
        {"a comment", "// Prüfnummer und Probe\nint x = 0; /* \"Körner\" */\n", false},
        {"an include line", "#include \"grano/Prüfung.h\"\n", false},
        {"a dialog's caption", "X::X() : CqlDialog(kTemplateId) { setWindowTitle(QStringLiteral(\"Kornform\")); }\n",
         false},
        {"a caption outside a dialog", "void F(QWidget* w) { w->setWindowTitle(QStringLiteral(\"Körner\")); }\n", true},
        {"a dialog's control given an id",
         "X::X() : CqlDialog(kTemplateId) {\n auto* t = new QLabel(QStringLiteral(\"Prüfnummer:\"), this);\n"
         " ControlIds::Set(t, 3000);\n}\n",
         false},
        {"a dialog's control without one",
         "X::X() : CqlDialog(kTemplateId) {\n auto* t = new QLabel(QStringLiteral(\"Prüfnummer:\"), this);\n}\n", true},
        {"a table passed whole beside an id",
         "const char* const texts[2] = {\"Keine\", \"E I-O\"};\nm = Group(this, 3001, texts);\n", false},
        {"a layout of cells with ids",
         "const char* kLayout = \"{0 1|a_L|Prüfkornklasse}{1 2||mm}\";\nconst Map m = {{\"Prüfkornklasse\", "
         "kTextClass}};\n",
         false},
        {"a layout with a cell without id",
         "const char* kLayout = \"{0 1|a_L|Prüfkornklasse}{1 2||Körner}\";\nconst Map m = {{\"Prüfkornklasse\", "
         "kTextClass}};\n",
         true},
        {"the same text beside an id elsewhere", "a = TranslatedText(5, \"Körner\");\nShow(\"Körner\");\n", true},
        {"a file's keys", "w.Write(\"X_VON\", x); w.Write(\"{{{ANTEIL}}}\", y);\n", false},
        {"a capital word shown", "ShowMessage(text, \"FEHLER\", MsgOk);\n", true},
        {"a text set on a control given an id",
         "X::X() : CqlFormView(kTemplateId) {\n m_t->setText(QStringLiteral(\"Prüfen ? \"));\n ControlIds::Set(m_t, "
         "IdT);\n}\n",
         false},
        {"a translated menu", "void F() { m->addMenu(QStringLiteral(\"&Datei\")); TranslateMenu(bar, 128); }\n", false},
        {"a menu left German", "void F() { m->addMenu(QStringLiteral(\"&Datei\")); }\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!GermanLiteralsWithoutTextId(c.source).empty(), c.found) << c.name;

    const std::vector<GermanLiteral> found =
        GermanLiteralsWithoutTextId("int a;\n\nconst char* b[] = {\"x\",\n  \"mergelige Bestandteile\"};\n");
    // Ends the test on a wrong size, since found[0] must not be read from an empty list.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 4);
    EXPECT_EQ(found[0].text, "mergelige Bestandteile");
}

namespace {

// The German literals that rightly stay without a text id: names of keys and tokens in files
// that other installations write and read, and texts that are only compared with stored ones.
struct Kept
{
    // Path from the source root with forward slashes, the form the tree test builds for each file
    // it reads.
    const char* file;
    // The whole literal as the source spells it, closing blanks and unresolved escapes included:
    // "\\t// die ..." stands for a backslash and a t, not for a tab.
    const char* text;
    // For the reader of the list only: it is not copied into KeptLiteral and appears in no failure
    // message.
    const char* why;
};

const Kept kKept[] = {
    {"trelmo/records/MixFileFolder.cpp", "BEZEICHNUNG=[KOPIE VON ", "the name a copied mix is stored under"},
    {"trelmo/records/MixFileFolder.cpp", "LISTCTRLDATEN=[KOPIE VON ", "the same in the mix file's list"},
    {"trelmo/records/ArchiveJournal.cpp", "DEARCHIVIEREN", "a step of the archive journal"},
    {"grano/GranoSession.h", "NICHT GESPEICHERT", "the state a hand-back file is written with"},
    {"common/kurve/IndividuelleSiebeDB.cpp", "\\t// die individuellen Siebe", "the sieve list file's own comment"},
    {"common/ui/HilfeDlg.h", "tipps_und_tricks", "the name of a help file"},
    {"trelmo/report/DruckSeiteResults.cpp", "Fließ", "only compared with a stored label, never shown"},
};

// Reads the bytes unchanged, without any conversion of line ends. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// Every German text the programs show, print or store goes through a text id, so that an English
// user meets it in English.
TEST(GermanLiterals, TheProgramsWriteNoneWithoutATextId)
{
    const fs::path root = QALO_SOURCE_DIR;
    std::vector<KeptLiteral> kept;
    for (const Kept& k : kKept)
        kept.push_back({k.file, k.text});
    // Path and text joined, from the unfiltered search. An entry of kKept missing here fails at
    // the end of the test, which happens when its text was changed, its file was moved, or the
    // literal now goes through a text id. Being a set, it counts a text that stands twice in a
    // file once.
    std::set<std::string> keptSeen;
    int files = 0;
    // The tests folder is left out: this file alone holds many German literals without an id. A
    // folder named here has to exist, because the directory iterator throws on a missing one.
    for (const char* top : {"common", "trelmo", "grano", "pordex", "zelk", "brenlo"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            ++files;
            // generic_string gives forward slashes on Windows too. With backslashes no entry of
            // kKept would match.
            const std::string name = path.lexically_relative(root).generic_string();
            const std::string source = ReadFile(path);
            // ADD_FAILURE does not end the test, so one run names all the literals that need an
            // id.
            for (const GermanLiteral& literal : UnkeptGermanLiterals(name, source, kept))
                ADD_FAILURE() << name << ":" << literal.line << ": \"" << literal.text << "\" has no text id";
            // Searched a second time without the kept list, because the loop above leaves out just
            // those literals that keptSeen has to show.
            for (const GermanLiteral& literal : GermanLiteralsWithoutTextId(source))
                keptSeen.insert(name + literal.text);
        }
    }
    // Guards against a wrong root or an extension filter that matches too little, where the walk
    // would report nothing because it read next to nothing.
    EXPECT_GT(files, 100);
    // A kept literal that is gone from the sources is taken off the list.
    for (const Kept& k : kKept)
        EXPECT_EQ(keptSeen.count(std::string(k.file) + k.text), 1u) << k.file << ": \"" << k.text << "\" is not there";
}

// A kept literal passes in its own file only, and keeps no other literal of that file from being
// named.
TEST(GermanLiterals, AKeptLiteralPassesOnlyInItsFileAndAsItIs)
{
    // One kept entry against a source with two German literals: the first is the kept text, the
    // second must be named in whichever file it stands.
    const std::vector<KeptLiteral> kept = {{"grano/GranoSession.h", "NICHT GESPEICHERT"}};
    const std::string source = "Send(\"NICHT GESPEICHERT\");\nShowMessage(\"Bitte wählen\", t, MsgOk);\n";
    const struct
    {
        const char* file;
        // The expected texts in source order; comparing the vectors checks order and number as
        // well. The row "GranoSession.h" shows that the path must match as a whole, not just by
        // its file name.
        std::vector<std::string> named;
    } cases[] = {
        {"grano/GranoSession.h", {"Bitte wählen"}},
        {"grano/GranoView.cpp", {"NICHT GESPEICHERT", "Bitte wählen"}},
        {"GranoSession.h", {"NICHT GESPEICHERT", "Bitte wählen"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> named;
        for (const GermanLiteral& literal : UnkeptGermanLiterals(c.file, source, kept))
            named.push_back(literal.text);
        EXPECT_EQ(named, c.named) << c.file;
    }
    // The same file with the kept text changed: the new text is named.
    const std::vector<GermanLiteral> changed =
        UnkeptGermanLiterals("grano/GranoSession.h", "Send(\"NICHT GESPEICHERT!\");\n", kept);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].text, "NICHT GESPEICHERT!");
}

// Each word that marks a text as German does so on its own, among English words; a word taken
// off the list would let its texts pass unseen.
TEST(GermanLiterals, EachWordOfTheListMarksATextAsGerman)
{
    // Lower case, each starting with a plain letter a to z, as the change to a capital below
    // relies on it. A word added to the search's list needs its own row here to be covered.
    const char* const words[] = {
        "und",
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
        "anteil",
    };
    // The English words around the tested word must not read as German themselves, or the checks
    // below would pass for any word.
    EXPECT_FALSE(ReadsAsGerman("Sample mass [g]: all values"));
    for (const char* word : words) {
        std::string capital = word;
        // Shifts the first letter within ASCII: 'u' is 117, less 97 plus 65 gives 85, 'U', so
        // "und" becomes "Und". An umlaut in first place would not survive this.
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        // Two positions for each word: in small letters between blanks, "Sample und [g]", and with
        // a capital at the very start before a colon, "Und: 12.5".
        EXPECT_TRUE(ReadsAsGerman(std::string("Sample ") + word + " [g]")) << word;
        EXPECT_TRUE(ReadsAsGerman(capital + ": 12.5")) << capital;
    }
}
