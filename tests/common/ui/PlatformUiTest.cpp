/*
 * Checks the Qt message box, file and colour choosers, combo fillers and clipboard functions
 * against the answers and texts expected of them. A modal call such as ShowMessage blocks until
 * its dialog closes, so each dialog test first arms WhenModalShows and then makes the call; the
 * timer fires inside the dialog's own event loop, plays the user there, and the call returns with
 * the result. The handler object has to be alive during those calls, since it is what the free
 * functions reach. Non-ASCII text is written as UTF-8 bytes in hex escapes.
 */
#include "common/TextTokenizer.h"
#include "common/platform/Cp1252.h"
#include "common/ui/ControlIds.h"
#include "common/ui/QtFileDialogHandler.h"
#include "common/ui/QtMessageBoxHandler.h"
#include "common/ui/TextHelpersUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <unistd.h>

namespace {

// Runs act on the modal dialog of type T as soon as it shows.
template <typename T>
void WhenModalShows(std::function<void(T*)> act)
{
    // On the heap and without a parent, because this function returns before the dialog exists.
    // The timer goes away only after a dialog of type T was found, so T has to match what the
    // blocking call opens; for another type it would poll on and the call would not return.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // act is copied into the lambda, but what act captures by reference stays in the test's frame.
    // That holds because the test sits in the blocking call while act runs.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // A missing, hidden or differently typed modal widget is left for the next tick, 5 ms
        // later.
        if (dialog == nullptr || !dialog->isVisible())
            return;
        // Stopped before act runs: act may process events itself, as the Yes/No case does, and
        // another tick would then run it a second time. deleteLater is used because this code runs
        // inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

void PressEscape(QWidget* widget)
{
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the key has had its effect when this returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

std::set<QMessageBox::StandardButton> ButtonsOf(const QMessageBox& box)
{
    // A set makes the comparison independent of the button order, which Qt arranges by platform
    // style.
    std::set<QMessageBox::StandardButton> out;
    for (QAbstractButton* b : box.buttons())
        out.insert(box.standardButton(b));
    return out;
}

} // namespace

TEST(QtMessageBox, FlagsGiveButtonsIconAndDefault)
{
    using SB = QMessageBox::StandardButton;
    // MsgDefault2 and MsgDefault3 count the buttons in their usual order: in Yes/No the second is
    // No, in Yes/No/Cancel the third is Cancel. A number beyond the last button falls back to the
    // first, as the final row shows.
    const struct
    {
        unsigned flags;
        std::set<SB> buttons;
        QMessageBox::Icon icon;
        SB defaultButton;
    } cases[] = {
        {MsgOk, {SB::Ok}, QMessageBox::NoIcon, SB::Ok},
        {MsgOk | MsgIconError, {SB::Ok}, QMessageBox::Critical, SB::Ok},
        {MsgOkCancel | MsgIconWarning, {SB::Ok, SB::Cancel}, QMessageBox::Warning, SB::Ok},
        {MsgYesNo | MsgIconQuestion | MsgDefault2, {SB::Yes, SB::No}, QMessageBox::Question, SB::No},
        {MsgYesNoCancel | MsgDefault3, {SB::Yes, SB::No, SB::Cancel}, QMessageBox::NoIcon, SB::Cancel},
        {MsgRetryCancel | MsgIconInformation, {SB::Retry, SB::Cancel}, QMessageBox::Information, SB::Retry},
        {MsgOk | MsgDefault2, {SB::Ok}, QMessageBox::NoIcon, SB::Ok}, // no second button
    };
    for (const auto& c : cases) {
        auto box = QtMessageBoxHandler::Build("Text", "Titel", c.flags);
        EXPECT_EQ(ButtonsOf(*box), c.buttons) << c.flags;
        EXPECT_EQ(box->icon(), c.icon) << c.flags;
        // ASSERT leaves the test here, so the line below is not asked about a null button.
        ASSERT_NE(box->defaultButton(), nullptr) << c.flags;
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.flags;
    }
}

TEST(QtMessageBox, InstalledHandlerShowsTheBoxAndAnswersWithTheButton)
{
    QtMessageBoxHandler handler;
    ASSERT_EQ(IMessageBoxHandler::Installed(), &handler);

    // Filled by the lambda while ShowMessage blocks, so they can be compared only after that call.
    QString shownText, shownTitle;
    WhenModalShows<QMessageBox>([&](QMessageBox* box) {
        shownText = box->text();
        shownTitle = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ShowMessage("Datens\xC3\xA4tze speichern?", "qalo", MsgYesNoCancel | MsgIconQuestion), MsgResult::No);
    EXPECT_EQ(shownText, QString::fromUtf8("Datens\xC3\xA4tze speichern?"));
    EXPECT_EQ(shownTitle, QStringLiteral("qalo"));

    // Escape answers Cancel, or OK in a box that has only OK.
    WhenModalShows<QMessageBox>([](QMessageBox* box) { PressEscape(box); });
    EXPECT_EQ(ShowMessage("Abbrechen?", "qalo", MsgOkCancel), MsgResult::Cancel);
    WhenModalShows<QMessageBox>([](QMessageBox* box) { PressEscape(box); });
    EXPECT_EQ(ShowMessage("Fertig", "qalo", MsgOk), MsgResult::Ok);

    // A Yes/No question has no way out but its buttons: neither Escape nor the close box
    // may answer "No" on the user's behalf.
    bool stayedOpen = false;
    // Escape and close are both tried, and events are processed so that a delayed closing would
    // show before visibility is read. The click on Yes is still needed, or ShowMessage would not
    // return. Because MsgDefault2 makes No the default, the answer Yes can only come from that
    // click.
    WhenModalShows<QMessageBox>([&](QMessageBox* box) {
        PressEscape(box);
        box->close();
        QApplication::processEvents();
        stayedOpen = box->isVisible();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ShowMessage("\xC3\x84nderungen speichern?", "qalo", MsgYesNo | MsgDefault2), MsgResult::Yes);
    EXPECT_TRUE(stayedOpen);
}

TEST(QtMessageBox, HandlerPutsThePreviousOneBack)
{
    {
        QtMessageBoxHandler handler;
        EXPECT_EQ(IMessageBoxHandler::Installed(), &handler);
    }
    // Holds only if no handler was installed when the test began, so one kept alive elsewhere in
    // the process would make this fail.
    EXPECT_EQ(IMessageBoxHandler::Installed(), nullptr);
}

TEST(QtFileDialogs, WindowsFiltersBecomeQtNameFilters)
{
    // Windows lists description and pattern in turn, while Qt reads the pattern from the
    // parentheses in the name. A description that already shows its pattern is kept, with trailing
    // blanks cut; "Alle Dateien|*.*" has none, so the pattern is appended and *.* turns into Qt's
    // * for every file.
    const struct
    {
        const char* windows;
        QStringList qt;
    } cases[] = {
        {"Ex-/Importdateien (*.xml)|*.xml||", {"Ex-/Importdateien (*.xml)"}},
        {"Export (*.csv *.txt) |*.csv;*.txt||", {"Export (*.csv *.txt)"}},
        {"Qalo Datenbankdatei (data.db)|data.db||", {"Qalo Datenbankdatei (data.db)"}},
        {"Windows-Bitmap (*.bmp)|*.bmp|Alle Dateien|*.*||", {"Windows-Bitmap (*.bmp)", "Alle Dateien (*)"}},
        {"Mischungen|*.qlm", {"Mischungen (*.qlm)"}}, // without the closing "||"
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFileDialogHandler::NameFilters(c.windows), c.qt) << c.windows;
}

TEST(QtFileDialogs, ChoosersAnswerWithTheUsersChoiceOrCancel)
{
    QtFileDialogHandler handler;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("qalo-dialogs-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the file exists before the
    // open dialog is pointed at it.
    std::ofstream(folder / "data.db") << "x";

    // Save: title, filter and default extension as asked; a typed name gets the extension.
    FileDialogRequest save;
    save.title = "Bitte Dateinamen f\xC3\xBCr Ex-/Importdatei angeben";
    save.filter = "Ex-/Importdateien (*.xml)|*.xml||";
    save.defaultExtension = "xml";
    save.initialPath = folder.string();
    QString title;
    QStringList filters;
    bool confirms = false;
    WhenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        // The Qt option is a negative one, so its absence means that overwriting is confirmed.
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(QStringLiteral("export"));
        // QFileDialog makes accept protected; through the QDialog base it is public, and the
        // virtual call still runs the file dialog's version, which checks and completes the name.
        static_cast<QDialog*>(dialog)->accept();
    });
    std::string path;
    ASSERT_TRUE(AskSaveFile(save, path));
    EXPECT_EQ(title.toStdString(), save.title);
    EXPECT_EQ(filters, QStringList{QStringLiteral("Ex-/Importdateien (*.xml)")});
    EXPECT_TRUE(confirms);
    EXPECT_EQ(std::filesystem::path(path), folder / "export.xml");

    // Open, starting at a file: cancel leaves the path as it was.
    FileDialogRequest open;
    open.filter = "Qalo Datenbankdatei (data.db)|data.db||";
    open.initialPath = (folder / "data.db").string();
    WhenModalShows<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    // A marker value: had cancelling written anything to the path, even an empty string, it would
    // be gone.
    std::string unchanged = "vorher";
    EXPECT_FALSE(AskOpenFile(open, unchanged));
    EXPECT_EQ(unchanged, "vorher");

    // Colour: starts at the given colour and hands back the chosen one.
    QColor start;
    WhenModalShows<QColorDialog>([&](QColorDialog* dialog) {
        start = dialog->currentColor();
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    // Goes in as the starting colour and comes back as the choice. Three different components, 10,
    // 20 and 30, would reveal red and blue being swapped between COLORREF and QColor.
    COLORREF colour = MakeColorref(255, 0, 0);
    ASSERT_TRUE(AskColor(colour));
    EXPECT_EQ(start, QColor(255, 0, 0));
    EXPECT_EQ(colour, MakeColorref(10, 20, 30));
    std::filesystem::remove_all(folder);
}

TEST(TextHelpersUi, ComboListsEndAtTheFirstEmptyEntry)
{
    QDialog dialog;
    // The dialog owns the combo and deletes it; the id 1234 is how the helpers find it among the
    // dialog's children.
    auto* combo = new QComboBox(&dialog);
    ControlIds::Set(combo, 1234);
    // In "a|b||c" the gap after b ends the list and c is lost; in "|a" the gap comes first and
    // nothing is added. The literals with \x9F are split before the "e" because a hex escape
    // swallows every hex digit that follows it.
    const struct
    {
        const char* list;
        QStringList items;
    } cases[] = {
        {"0/2|2/8|8/16", {"0/2", "2/8", "8/16"}},
        {"a|b||c", {"a", "b"}},
        {"x|", {"x"}},
        {"|a", {}},
        {"", {}},
        {"Stra\xC3\x9F"
         "e",
         {QString::fromUtf8("Stra\xC3\x9F"
                            "e")}},
    };
    for (const auto& c : cases) {
        // Present before each fill, so a helper that appended instead of replacing would leave
        // "old" in the result.
        combo->addItem(QStringLiteral("old"));
        FillComboFromList(&dialog, 1234, c.list);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, c.items) << c.list;
    }
    FillComboFromList(&dialog, 999, "a|b"); // no such control: nothing happens
    SetComboList(nullptr, "a|b");
    // The combo still holds the single entry of the last table row, which shows that neither call
    // above touched it.
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0),
              QString::fromUtf8("Stra\xC3\x9F"
                                "e"));
}

TEST(TextHelpersUi, TokenCombosWithDataAndRanges)
{
    QDialog dialog;
    auto* combo = new QComboBox(&dialog);
    ControlIds::Set(combo, 1234);
    // Writes an entry as text=data. An entry without data has an invalid QVariant, which prints as
    // nothing, hence "a=" further down.
    auto entries = [combo] {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i) + "=" + combo->itemData(i).toString();
        return items;
    };

    // Text and number alternate; the first empty token ends the list, wherever the tokenizer stood.
    CTextTokenizer pairs("nass|1|trocken|0||gewaschen|2", '|');
    // Moves on from the first token, yet "nass" is expected in the list: FillCombo has to start
    // over by itself.
    pairs.NextToken();
    FillCombo(pairs, &dialog, 1234, true);
    EXPECT_EQ(entries(), (QStringList{"nass=1", "trocken=0"}));

    combo->clear();
    CTextTokenizer plain("a;b;;c", ';');
    FillCombo(plain, &dialog, 1234, false);
    EXPECT_EQ(entries(), (QStringList{"a=", "b="}));

    // Both ends are inclusive and count tokens from 0, and the token's index becomes the entry's
    // data: 1..2 gives b=1 and c=2. A first above last gives no entries.
    const struct
    {
        int first;
        int last;
        QStringList items;
    } ranges[] = {
        {1, 2, {"b=1", "c=2"}},
        {0, 9, {"a=0", "b=1", "c=2", "d=3"}}, // stops at the end of the tokens
        {3, 2, {}},
    };
    for (const auto& r : ranges) {
        combo->clear();
        CTextTokenizer tokens("a|b|c|d", '|');
        FillComboRange(tokens, &dialog, 1234, r.first, r.last);
        EXPECT_EQ(entries(), r.items) << r.first << ".." << r.last;
    }
    FillCombo(plain, &dialog, 999, false); // no such control: nothing happens
}

TEST(TextHelpersUi, ClipboardCarriesSingleByteText)
{
    // The round trip keeps what cp1252 can hold, such as the euro sign and the German quotes. A
    // character it lacks becomes one "?" for the character, not one for each UTF-8 byte: the three
    // bytes of "<=" give a single mark. The zero case passes its length, since a plain literal
    // would already end at the zero.
    const struct
    {
        std::string copied;
        std::string pasted;
    } cases[] = {
        {"Pr\xC3\xBC"
         "fung 5 \xE2\x82\xAC \xE2\x80\x9E"
         "x\xE2\x80\x9C",
         "Pr\xC3\xBC"
         "fung 5 \xE2\x82\xAC \xE2\x80\x9E"
         "x\xE2\x80\x9C"},
        {"\xCE\xB1 \xE2\x89\xA4 5", "? ? 5"}, // alpha and "<=" have no cp1252 byte
        {std::string("ab\0cd", 5), "ab"},     // the text ends at a zero
        {"Zeile 1\r\nZeile 2", "Zeile 1\r\nZeile 2"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(CopyTextToClipboard(nullptr, c.copied));
        EXPECT_EQ(PasteTextFromClipboard(), c.pasted);
    }
    // Text another program put there is read the same way.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x \xE2\x89\xA5 y \xC3\xA4"));
    EXPECT_EQ(PasteTextFromClipboard(), "x ? y \xC3\xA4");
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(PasteTextFromClipboard(), "");
}
