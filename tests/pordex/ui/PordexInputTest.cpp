// pordex's names show what the catalogue stores: foreign characters and the characters its
// rows cannot hold appear as they will be written, and a typed sieve name keeps its case.
#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "common/kurve/ui/SiebturmEditorDlg.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/StringTool.h"
#include "pordex/BruchItem.h"
#include "pordex/DefinitionValues.h"
#include "pordex/PordexSession.h"
#include "pordex/RcZusItem.h"
#include "pordex/SieveRequirementRow.h"
#include "pordex/Spezifizierungen.h"
#include "pordex/ui/CatalogueTextRule.h"
#include "pordex/ui/MaterialDefinitionDlg.h"
#include "pordex/ui/NebenRcZusDlg.h"
#include "pordex/ui/SiebanforderungDlg.h"
#include "pordex/ui/WerteBearbeitenDlg.h"
#include "tests/support/SampleData.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

void Paste(QWidget* target, const QString& text)
{
    QApplication::clipboard()->setText(text);
    target->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(target, &press);
}

// One key press per character, as a keyboard sends them (an emoji is one press).
void Type(QWidget* target, const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(target, &press);
    }
}

QString Shown(QWidget* input)
{
    if (auto* line = qobject_cast<QLineEdit*>(input))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(input)->toPlainText();
}

void Clear(QWidget* input)
{
    if (auto* line = qobject_cast<QLineEdit*>(input))
        line->clear();
    else
        qobject_cast<QPlainTextEdit*>(input)->clear();
}

QPushButton* ButtonOf(QWidget* window, int id)
{
    return qobject_cast<QPushButton*>(ControlIds::Find(window, id));
}

// A copy of the sample data, loaded as pordex loads it.
struct SampleSession
{
    TestFolder dir;
    PordexSession session;
    explicit SampleSession(const char* name) : dir(name)
    {
        CopySampleData(dir.Path());
        std::string caption, error;
        EXPECT_TRUE(session.Load(dir.Path(), caption, error)) << error;
    }
};

TEST(PordexInput, NamesShowWhatTheCatalogueStores)
{
    SampleSession sample("pordex-input");
    PordexSession& session = sample.session;
    RecordingMessageBox messages;

    CMaterialDefinitionDlg definition(session.Specifications(), session.DataFolder());
    definition.SetValues(DefinitionValues::ForNew({2026, 12, 12}));
    QString shownName;
    QTimer::singleShot(0, [&] {
        auto* name = qobject_cast<QLineEdit*>(ControlIds::Find(&definition, 1003));
        ASSERT_NE(name, nullptr);
        name->clear();
        Paste(name, QString::fromUtf8("Kies \xE2\x80\x93 8/16 \xC5\x91 \xF0\x9F\x98\x80"));
        Type(name, QStringLiteral(" [a;b]"));
        shownName = name->text();
        ButtonOf(&definition, IDOK)->click();
        for (const auto& call : messages.Calls())
            ADD_FAILURE() << call.text;
        if (definition.isVisible())
            definition.reject();
    });
    ASSERT_EQ(definition.DoModal(), IDOK);
    EXPECT_EQ(shownName, QString::fromUtf8("Kies \xE2\x80\x93 8/16 ? ? (a,b)"));
    EXPECT_EQ(QString::fromStdString(definition.Values().designation), shownName);

    // In the standards d and D are different sieves.
    CSiebanforderungDlg requirement(session.DataFolder());
    requirement.Set("8.0|90-99|Kornscheide|1|0|1||||0", "0.063 2.0 8.0 16.0", "");
    QString shownSieve;
    QTimer::singleShot(0, [&] {
        auto* name = qobject_cast<QComboBox*>(ControlIds::Find(&requirement, 1031));
        ASSERT_NE(name, nullptr);
        name->addItem(QStringLiteral("D"));
        name->lineEdit()->clear();
        name->lineEdit()->setFocus();
        QKeyEvent d(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        QApplication::sendEvent(name->lineEdit(), &d);
        shownSieve = name->currentText();
        // Enter takes what was typed and closes the dialog with OK.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(name->lineEdit(), &enter);
        if (requirement.isVisible())
            requirement.reject();
    });
    ASSERT_EQ(requirement.DoModal(), IDOK);
    EXPECT_EQ(shownSieve, QStringLiteral("d"));
    EXPECT_EQ(SieveRequirementRow::Parse(requirement.Row()).name, "d");
}

// Every free text of pordex, typed and pasted with the characters its file separates on:
// what the input shows is what its file gives back, line for line.
TEST(PordexInput, FreeTextsShowWhatTheirFilesStore)
{
    SampleSession sample("pordex-free-texts");
    PordexSession& session = sample.session;
    RecordingMessageBox messages;
    const QString typed = QString::fromUtf8("a{b}[c];d|e@f~g$h\xC2\xBFi \xC5\x91\xF0\x9F\x98\x80");
    const QString pasted = QStringLiteral("x;y\r\n[z]");

    struct Case
    {
        const char* what;
        std::function<CqlDialog*()> make;
        int input;
        // The text its file gives back after OK, with "\n" between lines.
        std::function<std::string(CqlDialog*)> stored;
        QString expected;
    };
    const std::string row = "8.0|90-99|Kornscheide|1|0|1|||3";
    const Case cases[] = {
        {"constituent name", [] { return new CNebenRcZusDlg(""); }, 1038,
         [](CqlDialog* d) { return RcZusItem::Parse(static_cast<CNebenRcZusDlg*>(d)->Item()).names[0]; },
         QString::fromUtf8("a(b)(c),d/e f-g-hi ??x,y (z)")},
        {"crushed-faces fractions", [] { return new CWerteBearbeitenDlg("", CatalogueTextRule::SecondaryTestText()); },
         8001,
         [](CqlDialog* d) {
             BruchItem item = BruchItem::Parse("");
             item.fractions = static_cast<CWerteBearbeitenDlg*>(d)->Text();
             std::string back = BruchItem::Parse(item.Format()).fractions;
             CStringTool::FindReplace(back, "\r\n", "\n", true);
             return back;
         },
         QString::fromUtf8("a(b)(c),d/e f-g-hi ??x,y\n(z)")},
        {"standards list", [] { return new CWerteBearbeitenDlg("", CatalogueTextRule::FreeText()); }, 8001,
         [&session](CqlDialog* d) {
             std::string error;
             const auto list = CSpezifizierungen::ListFromText(static_cast<CWerteBearbeitenDlg*>(d)->Text());
             EXPECT_TRUE(session.Specifications().SetList(1, list, error)) << error;
             PordexSession reread;
             std::string caption;
             EXPECT_TRUE(reread.Load(session.DataFolder(), caption, error)) << error;
             std::string back = CSpezifizierungen::TextFromList(reread.Specifications().GetList(1));
             CStringTool::FindReplace(back, "\r\n", "\n", true);
             return back.substr(0, back.size() - 1);
         },
         QString::fromUtf8("a(b)(c),d/e f-g-h\xC2\xBFi ??x,y\n(z)")},
        {"requirement line name",
         [&] {
             auto* d = new CSiebanforderungDlg(session.DataFolder());
             d->Set(row, "0.063 2.0 8.0 16.0", "|||Band B");
             return d;
         },
         1100,
         [](CqlDialog* d) { return CStringTool::GetField(static_cast<CSiebanforderungDlg*>(d)->LineNames(), '|', 3); },
         QString::fromUtf8("a(b)(c),de f-g-h\xC2\xBFi ??x,y (z)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CqlDialog> dialog(c.make());
        QString shown;
        QTimer::singleShot(0, [&] {
            QWidget* input = ControlIds::Find(dialog.get(), c.input);
            ASSERT_NE(input, nullptr);
            Clear(input);
            input->setFocus();
            Type(input, typed);
            Paste(input, pasted);
            shown = Shown(input);
            ButtonOf(dialog.get(), IDOK)->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        ASSERT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(shown.toStdString(), c.expected.toStdString());
        EXPECT_EQ(c.stored(dialog.get()), shown.toStdString());
    }
    for (const auto& call : messages.Calls())
        ADD_FAILURE() << call.text;
}

// The composition window edits largest shares; a smallest share the catalogue holds ("at
// least 90 % concrete") stays one when another row is changed and OK is pressed.
TEST(PordexInput, CompositionKeepsAStoredSmallestShare)
{
    CNebenRcZusDlg dialog("VA_RCZUS|Beton@Ziegel@|90_GE@5_LE@");
    QTimer::singleShot(0, [&] {
        auto* brick = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, 1021));
        ASSERT_NE(brick, nullptr);
        brick->clear();
        brick->setFocus();
        Type(brick, QStringLiteral("7"));
        ButtonOf(&dialog, IDOK)->click();
        if (dialog.isVisible())
            dialog.reject();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Item(), "VA_RCZUS|Beton@Ziegel@@@@@@@@@@@|90_GE@7_LE@@@@@@@@@@@");
}

// Another constituent typed over a smallest share is a largest share of its own: the row
// says so while it is typed, and OK stores it so.
TEST(PordexInput, CompositionRowShowsTheRelationOfItsConstituent)
{
    CNebenRcZusDlg dialog("VA_RCZUS|Beton, Betonprodukte, Mörtel@Asphalt@|90_GE@5_LE@");
    std::vector<std::string> before, after;
    QTimer::singleShot(0, [&] {
        auto label = [&](int row) {
            auto* share = dialog.findChild<QLabel*>(CNebenRcZusDlg::ShareLabelName(row));
            return share ? share->text().toStdString() : std::string("no label");
        };
        before = {label(0), label(1), label(2)};
        auto* name = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, 1038));
        auto* value = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, 1020));
        ASSERT_TRUE(name && value);
        name->clear();
        name->setFocus();
        Type(name, QStringLiteral("Ziegel"));
        value->clear();
        value->setFocus();
        Type(value, QStringLiteral("5"));
        after = {label(0), label(1), label(2)};
        ButtonOf(&dialog, IDOK)->click();
        if (dialog.isVisible())
            dialog.reject();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(before, (std::vector<std::string>{"min.", "max.", "max."}));
    EXPECT_EQ(after, (std::vector<std::string>{"max.", "max.", "max."}));
    EXPECT_EQ(dialog.Item(), "VA_RCZUS|Ziegel@Asphalt@@@@@@@@@@@|5_LE@5_LE@@@@@@@@@@@");
}

// A constituent typed into a second row is refused when the row is left, with a message naming
// the row that holds it; that row keeps its smallest share, and OK stores the definition as it
// was.
TEST(PordexInput, CompositionRefusesAConstituentListedTwice)
{
    RecordingMessageBox messages;
    const std::string stored = "VA_RCZUS|Asphalt@@@@Beton, Betonprodukte, Mörtel@@@@@@@@|30_LE@@@@90_GE@@@@@@@@";
    CNebenRcZusDlg dialog(stored);
    std::string whileTyped;
    QString rowAfter;
    QTimer::singleShot(0, [&] {
        auto* name = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, 1039));
        auto* value = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, 1021));
        auto* held = dialog.findChild<QLabel*>(CNebenRcZusDlg::ShareLabelName(4));
        ASSERT_TRUE(name && value && held);
        // Leaving a field takes an active window.
        QApplication::setActiveWindow(&dialog);
        name->setFocus();
        Type(name, QString::fromUtf8("Beton, Betonprodukte, Mörtel"));
        whileTyped = held->text().toStdString();
        value->setFocus();
        rowAfter = name->text();
        ButtonOf(&dialog, IDOK)->click();
        if (dialog.isVisible())
            dialog.reject();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(whileTyped, "min.");
    EXPECT_EQ(rowAfter.toStdString(), "");
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "Der Bestandteil \"Beton, Betonprodukte, Mörtel\" steht schon in Zeile 5.");
    EXPECT_EQ(dialog.Item(), stored);
}

// The composition of "RC-Baustoffgemisch 0/45" as the sample catalogue stores it.
const std::string kRcMixture =
    "VA_RCZUS|Beton, Betonprodukte, Mörtel@Gesteinskörnung, Naturstein@Klinker, Ziegel, Steinzeug@"
    "Kalksandstein, Putze@Asphalt@Glas@Sonstige: Gips@Sonstige: Holz, Gummi@Sonstige: Kunststoff@"
    "Sonstige: Metall@Sonstige: Papier@Schwimmendes Material|"
    "90_GE@@10_LE@@30_LE@1_LE@1_LE@0,2_LE@0,2_LE@0,2_LE@0,2_LE@5_LE";
const QString kConcrete = QString::fromUtf8("Beton, Betonprodukte, Mörtel");

QLineEdit* NameRow(QWidget* dialog, int row)
{
    return qobject_cast<QLineEdit*>(ControlIds::Find(dialog, 1038 + row));
}

// A name typed over a row's name with the keyboard, left with Tab when `leave`.
void TypeName(QWidget* dialog, int row, const QString& text, bool leave)
{
    QLineEdit* name = NameRow(dialog, row);
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) // a key each, "ö" too
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    ASSERT_EQ(name->text(), text);
    if (leave)
        QTest::keyClick(name, Qt::Key_Tab);
}

// A constituent moved to another row stays there when its name is typed into a row above, the
// row left by Tab, by Return or by a click on OK: that row is refused with a message naming the
// row holding it, which keeps its smallest share of 30 %; a refused Return or OK goes no further,
// and OK stores the share with its constituent.
TEST(PordexInput, CompositionRowThatHeldAConstituentKeepsItsShare)
{
    const std::pair<const char*, Qt::Key> ends[] = {
        {"Tab", Qt::Key_Tab}, {"Return", Qt::Key_Return}, {"click on OK", Qt::Key_unknown}};
    for (const auto& [endName, end] : ends) {
        SCOPED_TRACE(endName);
        RecordingMessageBox messages;
        CNebenRcZusDlg dialog(kRcMixture);
        std::string movedLabel, movedValue, heldLabel, refusedName;
        bool openAfterEnd = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, hang::kLimitMs));
            const auto label = [&](int row) {
                auto* share = dialog.findChild<QLabel*>(CNebenRcZusDlg::ShareLabelName(row));
                return share ? share->text().toStdString() : std::string("no label");
            };
            TypeName(&dialog, 0, QStringLiteral("Holz"), true);
            TypeName(&dialog, 4, kConcrete, true);
            movedLabel = label(4);
            movedValue = qobject_cast<QLineEdit*>(ControlIds::Find(&dialog, 1024))->text().toStdString();
            TypeName(&dialog, 1, kConcrete, false);
            if (end == Qt::Key_unknown)
                QTest::mouseClick(ButtonOf(&dialog, IDOK), Qt::LeftButton);
            else
                QTest::keyClick(NameRow(&dialog, 1), end);
            openAfterEnd = dialog.isVisible();
            heldLabel = label(4);
            refusedName = NameRow(&dialog, 1)->text().toStdString();
            QTest::mouseClick(ButtonOf(&dialog, IDOK), Qt::LeftButton);
            if (dialog.isVisible())
                dialog.reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(movedLabel, "min.");
        EXPECT_EQ(movedValue, "30");
        EXPECT_TRUE(openAfterEnd);
        EXPECT_EQ(heldLabel, "min.");
        EXPECT_EQ(refusedName, "Gesteinskörnung, Naturstein");
        EXPECT_EQ(messages.Calls().size(), 1u);
        for (const auto& call : messages.Calls())
            EXPECT_EQ(call.text, "Der Bestandteil \"Beton, Betonprodukte, Mörtel\" steht schon in Zeile 5.");
        const RcZusItem stored = RcZusItem::Parse(dialog.Item());
        EXPECT_EQ(stored.names[0], "Holz");
        EXPECT_EQ(stored.names[1], "Gesteinskörnung, Naturstein");
        EXPECT_EQ(stored.names[4], kConcrete.toStdString());
        EXPECT_EQ(CStringTool::GetField(CStringTool::GetField(dialog.Item(), '|', 2), '@', 4), "30.0_GE");
    }
}

// Abbrechen clicked, or Escape, right after a constituent was typed into a second row: the
// dialog closes at once without a word and stores nothing.
TEST(PordexInput, CompositionCancelledAfterANameListedTwiceClosesWithoutAWord)
{
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Abbrechen clicked");
        RecordingMessageBox messages;
        CNebenRcZusDlg dialog(kRcMixture);
        bool closedAtOnce = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, hang::kLimitMs));
            TypeName(&dialog, 1, kConcrete, false);
            if (byEscape)
                QTest::keyClick(NameRow(&dialog, 1), Qt::Key_Escape);
            else
                QTest::mouseClick(ButtonOf(&dialog, IDCANCEL), Qt::LeftButton);
            closedAtOnce = !dialog.isVisible();
            if (dialog.isVisible())
                dialog.reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        QTest::qWait(100); // a refusal left waiting would be told by now
        EXPECT_TRUE(closedAtOnce);
        EXPECT_TRUE(messages.Calls().empty()) << messages.Calls().front().text;
        EXPECT_EQ(dialog.Item(), kRcMixture);
    }
}

// A button of the definition pressed with the mouse, or by its letter, after a slip in the price:
// the press leaves the price first, its refusal is told, and no dialog opens over it.
TEST(PordexInput, NoDialogOpensOverARefusedPrice)
{
    SampleSession sample("pordex-slip");
    PordexSession& session = sample.session;
    const struct
    {
        const char* name;
        int button;
        bool byLetter; // Alt+V, else the mouse
    } ways[] = {
        {"Vorschau, mouse", 1028, false},
        {"Vorschau, Alt+V", 1028, true},
        {"sieve tower, mouse", 1007, false},
        {"grading, mouse", 1047, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        RecordingMessageBox messages;
        CMaterialDefinitionDlg definition(session.Specifications(), session.DataFolder());
        definition.SetValues(DefinitionValues::ForNew({2026, 12, 12}));
        UnwantedDialogs opened(&definition);
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&definition, hang::kLimitMs));
            auto* price = qobject_cast<QLineEdit*>(ControlIds::Find(&definition, 1305));
            ASSERT_NE(price, nullptr);
            const QString kept = price->text();
            price->setFocus();
            price->selectAll();
            QTest::keyClicks(price, QStringLiteral("abc"));
            if (way.byLetter)
                QTest::keyClick(price, Qt::Key_V, Qt::AltModifier);
            else
                QTest::mouseClick(ButtonOf(&definition, way.button), Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Calls().empty(); }, hang::kLimitMs));
            QTest::qWait(300);
            EXPECT_EQ(opened.Count(), 0);
            ASSERT_EQ(messages.Calls().size(), 1u);
            EXPECT_NE(messages.Calls().front().text.find("\"abc\""), std::string::npos)
                << messages.Calls().front().text;
            EXPECT_EQ(price->text(), kept);
            EXPECT_TRUE(definition.isVisible());
            definition.reject();
        });
        EXPECT_EQ(definition.DoModal(), IDCANCEL);
    }
}

// A new definition's sieve tower, reached by "..." and filled from the keyboard: Down and
// Space over the round-grain sizes tick exactly those, though each tick rebuilds the lists.
TEST(PordexInput, TowerListsKeepTheKeyboardRowWhenATickRebuildsThem)
{
    SampleSession sample("pordex-tower");
    PordexSession& session = sample.session;
    RecordingMessageBox messages;
    CMaterialDefinitionDlg definition(session.Specifications(), session.DataFolder());
    definition.SetValues(DefinitionValues::ForNew({2026, 12, 12}));
    const std::vector<std::string> wanted = {"16.0", "8.0", "4.0", "2.0", "1.0", "0.5", "0.25", "0.063"};
    std::string ticked;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&definition));
        QTimer::singleShot(0, [&] {
            auto* tower = qobject_cast<CSiebturmEditorDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(tower, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(tower));
            QListWidget* round = tower->List(1);
            // The keys a user presses, counted on the list as it shows before the first tick.
            std::vector<int> rows;
            for (const std::string& size : wanted) {
                int found = -1;
                for (int row = 0; row < round->count() && found < 0; ++row) {
                    if (round->item(row)->text().toStdString() == SiebturmEditorModel::EntryText(size))
                        found = row;
                }
                ASSERT_GE(found, 0) << size;
                rows.push_back(found);
            }
            QApplication::setActiveWindow(tower);
            round->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), round);
            int at = round->currentRow() < 0 ? 0 : round->currentRow();
            for (int row : rows) {
                for (; at < row; ++at)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            }
            ticked = tower->Model().Selection();
            tower->reject();
            definition.reject();
        });
        QWidget* button = ControlIds::Find(&definition, 1007);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    });
    definition.DoModal();
    EXPECT_EQ(ticked, "16.0;8.0;4.0;2.0;1.0;0.5;0.25;0.063");
    EXPECT_TRUE(messages.Calls().empty());
}

} // namespace

// The sieve requirement opens on the first limit a user fills, never on the comparison between
// the limits (a "-" typed there at once would make the limit a range), and Tab passes the
// read-only fields by: the sieves, and the value that "=" fixes at 100.
TEST(PordexInput, SieveRequirementOpensOnALimitAndTabPassesReadOnlyFields)
{
    SampleSession sample("pordex-requirement-focus");
    RecordingMessageBox messages;
    struct Case
    {
        const char* row;
        int opensOn; // 0: neither limit
    };
    const Case cases[] = {
        {"8.0|90-99|Kornscheide|1|0|1||||0", 1027},
        {"8.0|90_LE|Kornscheide|1|0|1||||0", 1026},
        {"8.0|100_EQ|Kornscheide|1|0|1||||0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CSiebanforderungDlg requirement(sample.session.DataFolder());
        requirement.Set(c.row, "0.063 2.0 8.0 16.0", "");
        requirement.show();
        QApplication::setActiveWindow(&requirement);
        QApplication::processEvents();
        QWidget* focus = requirement.focusWidget();
        ASSERT_NE(focus, nullptr);
        if (c.opensOn) {
            EXPECT_EQ(ControlIds::Get(focus), c.opensOn);
        }
        for (const int limit : {1025, 1026, 1027}) {
            if (limit != c.opensOn) {
                EXPECT_NE(ControlIds::Get(focus), limit) << "opens on " << limit;
            }
        }
        // A round of Tab from the first field meets no read-only field.
        QWidget* start = focus;
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            if (auto* line = qobject_cast<QLineEdit*>(now); line && !qobject_cast<QComboBox*>(now->parentWidget())) {
                EXPECT_FALSE(line->isReadOnly()) << "Tab stops on " << ControlIds::Get(now);
            }
            if (now == start)
                break;
        }
        requirement.reject();
    }
}
