// pordex in the user's language: units, titles and the data sheet of an English window hold
// no German, a German one stays German, and the composition dialog shows long names whole.
#include "common/LanguageGlobals.h"
#include "common/kurve/ui/MaterialListCtrl.h"
#include "common/ui/ControlIds.h"
#include "common/ui/HilfeDlg.h"
#include "common/ui/TypedNumberField.h"
#include "pordex/BruchItem.h"
#include "pordex/DefinitionValues.h"
#include "pordex/PordexSession.h"
#include "pordex/ui/DatenblattDlg.h"
#include "pordex/ui/MainFrame.h"
#include "pordex/ui/MaterialDefinitionDlg.h"
#include "pordex/ui/NebenBruchDlg.h"
#include "pordex/ui/NebenKornformDlg.h"
#include "pordex/ui/NebenRcZusDlg.h"
#include "pordex/ui/PordexView.h"
#include "pordex/ui/SiebanforderungDlg.h"
#include "pordex/ui/WerteBearbeitenDlg.h"
#include "OnModal.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/ShownWordCheck.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A language folder with the shipped English file, set to one language.
struct ShippedLanguage
{
    LanguageTestFolder folder;
    explicit ShippedLanguage(const char* code)
    {
        folder.UseShippedEnglish();
        Language().LanguageCode = code;
    }
};

// Every text the window shows, one per line.
QString ShownText(QWidget* window)
{
    QString all;
    for (const auto& [where, text] : shown_texts::Collect(window))
        all += text + QLatin1Char('\n');
    return all;
}

// Where a field draws its cursor, in the field's coordinates.
int CursorX(QLineEdit* edit)
{
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

QPushButton* ButtonOf(QWidget* window, int id)
{
    return qobject_cast<QPushButton*>(ControlIds::Find(window, id));
}

} // namespace

// The unit of shares by mass is the language's in every pordex window that shows one.
TEST(PordexLanguage, WindowsShowTheUnitOfSharesInTheirLanguage)
{
    struct Case
    {
        const char* name;
        std::function<QDialog*()> make;
    };
    const Case windows[] = {
        {"sieve requirement",
         [] {
             auto* dialog = new CSiebanforderungDlg(fs::temp_directory_path());
             dialog->Set("8.0|90-99_|Kornscheide|1|0|1||||0", "2.0 8.0 16.0", "");
             return dialog;
         }},
        {"particle shape, one value", [] { return new CNebenKornformDlg("VA_KORNF|20|0|"); }},
        {"particle shape, fractions", [] { return new CNebenKornformDlg("VA_KORNF|20|1|4.0-8.0_8.0-16.0"); }},
        {"composition", [] { return new CNebenRcZusDlg("VA_RCZUS|Beton@|90_GE@"); }},
    };
    for (const char* code : {"de", "en"}) {
        ShippedLanguage language(code);
        for (const Case& c : windows) {
            SCOPED_TRACE(std::string(code) + " " + c.name);
            std::unique_ptr<QDialog> dialog(c.make());
            dialog->show();
            QApplication::processEvents();
            const QString shown = ShownText(dialog.get());
            if (Language().IsGerman()) {
                EXPECT_TRUE(shown.contains(QStringLiteral("M.-%"))) << shown.toStdString();
            } else {
                EXPECT_FALSE(shown.contains(QStringLiteral("M.-%"))) << shown.toStdString();
                EXPECT_TRUE(shown.contains(QStringLiteral("wt.-%"))) << shown.toStdString();
            }
            dialog->close();
        }
    }
}

// The help of the requirement dialog is titled after what it explains, in the user's language.
TEST(PordexLanguage, RequirementHelpIsTitledAfterTheRequirement)
{
    const std::pair<const char*, QString> cases[] = {
        {"de", QStringLiteral("Anforderung an den Siebdurchgang")},
        {"en", QStringLiteral("Requirement for the passing")},
    };
    for (const auto& [code, title] : cases) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        const std::string before = language.folder.Read("en");
        CSiebanforderungDlg requirement(fs::temp_directory_path());
        requirement.Set("", "2.0 8.0", "");
        requirement.show();
        QString shown;
        std::string topic;
        OnModal<CHilfeDlg>([&](CHilfeDlg* help) {
            shown = help->windowTitle();
            topic = help->Topic;
            help->reject();
        });
        ButtonOf(&requirement, 1077)->click();
        EXPECT_EQ(shown, title);
        EXPECT_EQ(topic, "siebanford");
        // The shipped file has the title: nothing was added to it.
        EXPECT_EQ(language.folder.ChangesSince(before), "");
        requirement.close();
    }
}

// The requirement's two values stand behind one label: a refusal names each on its own, in the
// user's language.
TEST(PordexLanguage, RequirementValuesAreNamedApart)
{
    const struct
    {
        const char* code;
        const char* lower;
        const char* value;
    } cases[] = {
        {"de", "Prozentwert, untere Grenze", "Prozentwert"},
        {"en", "Percentage, lower limit", "Percentage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ShippedLanguage language(c.code);
        const std::string before = language.folder.Read("en");
        CSiebanforderungDlg requirement(fs::temp_directory_path());
        auto* lower = qobject_cast<QLineEdit*>(ControlIds::Find(&requirement, 1027));
        auto* value = qobject_cast<QLineEdit*>(ControlIds::Find(&requirement, 1026));
        ASSERT_TRUE(lower && value);
        EXPECT_EQ(CTypedNumberField::FieldName(lower), c.lower);
        EXPECT_EQ(CTypedNumberField::FieldName(value), c.value);
        EXPECT_EQ(language.folder.ChangesSince(before), "");
    }
}

// "Datenblatt" of a sample definition: in English none of the sheet's German words is left,
// in German all of them are there.
TEST(PordexLanguage, DataSheetIsInTheUsersLanguage)
{
    const char* const german[] = {"DATENBLATT",
                                  "Bezeichnung:",
                                  "Angelegt:",
                                  "zuletzt geändert:",
                                  "Siebturm:",
                                  "Werkstyp. Sieblinie:",
                                  "Materialart:",
                                  "Vorschrift:",
                                  "Prüfart:",
                                  "--- Siebanforderungen",
                                  "1. Sieb   2. Sieb   Anforderung   Bezeichnung",
                                  "--- Nebenprüfungen",
                                  "(Anm: Eine detailierte Darstellung",
                                  "erfolgt in einer späteren Version)",
                                  "Datenblatt generiert:",
                                  "Materialdefinitionen"};
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        UiTestApp app;
        ShippedLanguage language(code);
        TestFolder dir("pordex-sheet");
        CopySampleData(dir.Path());
        PordexSession session;
        std::string caption, error;
        ASSERT_TRUE(session.Load(dir.Path(), caption, error)) << error;
        CMainFrame frame(session);
        ASSERT_TRUE(frame.Create());
        frame.show();
        CPordexView* view = frame.View();
        view->List()->setCurrentIndex(view->List()->model()->index(1, 1));
        QString sheet;
        OnModal<CDatenblattDlg>([&](CDatenblattDlg* dialog) {
            sheet = dialog->findChild<QPlainTextEdit*>()->toPlainText();
            dialog->reject();
        });
        ButtonOf(view, 1207)->click();
        ASSERT_FALSE(sheet.isEmpty());
        for (const char* word : german)
            EXPECT_EQ(sheet.contains(QString::fromUtf8(word)), Language().IsGerman()) << word;
        frame.hide();
    }
}

// The definition's pick lists show the program words of the stored lists in the window's
// language; choosing one stores its German word, as other installations read it, and the
// stored word shows again as chosen.
TEST(PordexLanguage, PickListsShowProgramWordsInTheWindowsLanguage)
{
    UiTestApp app;
    ShippedLanguage language("en");
    TestFolder dir("pordex-picklists");
    CopySampleData(dir.Path());
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(dir.Path(), caption, error)) << error;
    const struct
    {
        int combo;
        int list;
        const char* shown;
        const char* stored;
    } picks[] = {{1004, 0, "Railway ballast", "Gleisschotter"},
                 {1005, 2, "Factory production control", "Werkseigene Produktionskontrolle"}};

    DefinitionValues values = DefinitionValues::ForNew({2026, 12, 12});
    values.designation = "Schotter";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "choosing" : "reopened");
        CMaterialDefinitionDlg definition(session.Specifications(), session.DataFolder());
        definition.SetValues(values);
        QTimer::singleShot(0, [&] {
            // Checked apart, so that the dialog closes whatever fails.
            const auto choose = [&] {
                for (const auto& pick : picks) {
                    auto* combo = qobject_cast<QComboBox*>(ControlIds::Find(&definition, pick.combo));
                    ASSERT_NE(combo, nullptr);
                    EXPECT_EQ(combo->findText(QString::fromStdString(pick.stored)), -1) << pick.stored;
                    const int at = combo->findText(QString::fromUtf8(pick.shown));
                    ASSERT_GE(at, 0) << pick.shown;
                    if (round == 0)
                        combo->setCurrentIndex(at);
                    EXPECT_EQ(combo->currentIndex(), at) << pick.shown;
                }
            };
            choose();
            ButtonOf(&definition, IDOK)->click();
            if (definition.isVisible())
                definition.reject();
        });
        ASSERT_EQ(definition.DoModal(), IDOK);
        values = definition.Values();
        for (const auto& pick : picks)
            EXPECT_EQ(values.spez[pick.list], pick.stored);
    }
}

// The list editors beside the three pick lists show the stored program words as the combos do,
// in German and in English (every word in the window's language), and an entry taken back
// unchanged stays German in the list; a typed entry stays as typed.
TEST(PordexLanguage, ListEditorsShowThePickListsProgramWordsAsTheCombos)
{
    UiTestApp app;
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    AddBuiltInProgramWords(words);
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        TestFolder dir("pordex-list-editor");
        CopySampleData(dir.Path());
        PordexSession session;
        std::string caption, error;
        ASSERT_TRUE(session.Load(dir.Path(), caption, error)) << error;
        std::string stored;
        ASSERT_TRUE(FileIo::ReadAll(dir / "pordex" / "spezifizierungen.dat", stored));
        words.ForgetData();
        words.AllowData(Cp1252ToUtf8(stored));
        for (int list = 0; list < 3; ++list) {
            CMaterialDefinitionDlg definition(session.Specifications(), session.DataFolder());
            definition.SetValues(DefinitionValues::ForNew({2026, 12, 12}));
            QString listed;
            QTimer::singleShot(0, [&] {
                OnModal<CWerteBearbeitenDlg>([&](CWerteBearbeitenDlg* editor) {
                    auto* edit = qobject_cast<QPlainTextEdit*>(ControlIds::Find(editor, 8001));
                    listed = edit->toPlainText();
                    edit->setPlainText(edit->toPlainText() + QStringLiteral("\nSchlacke"));
                    ButtonOf(editor, IDOK)->click();
                });
                ButtonOf(&definition, 1020 + list)->click();
                definition.reject();
            });
            definition.DoModal();
            words.Check(std::string(code) + " list editor " + std::to_string(list), listed.toStdString(),
                        Language().IsGerman());
            const std::vector<std::string>& after = session.Specifications().GetList(list);
            EXPECT_NE(std::find(after.begin(), after.end(), "Schlacke"), after.end());
            if (list == 0) {
                EXPECT_TRUE(
                    listed.contains(QString::fromUtf8(Language().IsGerman() ? "Gleisschotter" : "Railway ballast")))
                    << listed.toStdString();
                EXPECT_NE(std::find(after.begin(), after.end(), "Gleisschotter"), after.end());
                EXPECT_EQ(std::find(after.begin(), after.end(), "Railway ballast"), after.end());
            }
        }
    }
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}

// The composition dialog's name fields show a long constituent's name whole, in both languages:
// the text runs from the field's first character position to its last without being scrolled.
TEST(PordexLanguage, CompositionShowsLongNamesWhole)
{
    const char* const names[] = {
        "Beton, Betonprodukte, Mörtel",
        "Mauerziegel, Kalksandsteine, nicht schwimmender Porenbeton",
    };
    for (const char* code : {"de", "en"}) {
        ShippedLanguage language(code);
        for (const char* name : names) {
            SCOPED_TRACE(std::string(code) + " " + name);
            CNebenRcZusDlg dialog(std::string("VA_RCZUS|Asphalt@") + name + "@|@90_LE@");
            dialog.show();
            QApplication::processEvents();
            for (int id : {1038, 1039}) {
                auto* edit = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, id));
                ASSERT_NE(edit, nullptr);
                edit->setCursorPosition(0);
                edit->grab();
                const int start = CursorX(edit);
                edit->setCursorPosition(static_cast<int>(edit->text().size()));
                edit->grab();
                const int end = CursorX(edit);
                // A scrolled text moves its end less than its width.
                EXPECT_GE(end - start, edit->fontMetrics().horizontalAdvance(edit->text()) - 1)
                    << edit->text().toStdString();
                EXPECT_LE(end, edit->contentsRect().right());
            }
            dialog.close();
        }
    }
}

// The crushed-surface fractions pordex writes show in the window's decimal mark, a fraction
// the user typed as typed; the definition keeps the fractions as written in every language.
TEST(PordexLanguage, CrushedSurfaceFractionsShowInTheWindowsDecimalMark)
{
    const std::pair<const char*, const char*> cases[] = {
        {"de", "4/5,6\n5,6/8\n8/11,2\n11,2/16,0\n16,0/22,4\n22,4/31,5\n31,5/45\n45/56\n56/63"},
        {"en", "4/5.6\n5.6/8\n8/11.2\n11.2/16.0\n16.0/22.4\n22.4/31.5\n31.5/45\n45/56\n56/63"},
    };
    for (const auto& [code, defaults] : cases) {
        SCOPED_TRACE(code);
        ShippedLanguage language(code);
        CNebenBruchDlg dialog("");
        QString shown, listed;
        OnModal<CNebenBruchDlg>([&](CNebenBruchDlg* d) {
            shown = qobject_cast<QPlainTextEdit*>(ControlIds::Find(d, 1090))->toPlainText();
            // The list dialog shows the same; a fraction typed there stays as typed.
            OnModal<CWerteBearbeitenDlg>([&](CWerteBearbeitenDlg* list) {
                auto* edit = qobject_cast<QPlainTextEdit*>(ControlIds::Find(list, 8001));
                listed = edit->toPlainText();
                edit->setPlainText(edit->toPlainText() + QStringLiteral("\n7/9,5"));
                ButtonOf(list, IDOK)->click();
            });
            ButtonOf(d, 1175)->click();
            ButtonOf(d, IDOK)->click();
            if (d->isVisible())
                d->reject();
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(shown.toStdString(), defaults);
        EXPECT_EQ(listed.toStdString(), defaults);
        EXPECT_EQ(BruchItem::Parse(dialog.Item()).fractions, std::string(BruchItem::DefaultFractions()) + "\r\n7/9,5");
    }
}
