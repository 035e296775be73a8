/*
 * Drives pordex's main view and its dialogs against a private copy of the sample data, and checks
 * both what the windows show and what ends up in the catalogue file. A test loads a PordexSession
 * from the copied folder and then builds the view, the frame or a dialog on it, so the session has
 * to outlive them. A modal dialog blocks the call that opens it, so its answers are queued
 * beforehand with OnModal or a zero timer and run inside the dialog's own event loop. Message
 * boxes are taken over by RecordingMessageBox, which keeps their texts and gives scripted results.
 * Controls are reached by their numeric ids, and the language tests set up a language folder of
 * their own before making windows.
 */
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/MaterialText.h"
#include "common/kurve/ui/IndiSiebEditorDlg.h"
#include "common/kurve/ui/MaterialListCtrl.h"
#include "common/kurve/ui/MaterialListModel.h"
#include "common/kurve/ui/NeuesSiebDlg.h"
#include "common/kurve/ui/SiebturmEditorDlg.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/HeaderWidths.h"
#include "common/ui/HilfeDlg.h"
#include "common/ui/PersListCtrl.h"
#include "common/StoredText.h"
#include "pordex/KategorieSelection.h"
#include "pordex/PordexSession.h"
#include "pordex/ui/DatenblattDlg.h"
#include "pordex/ui/HtmlXlsFrageDlg.h"
#include "pordex/ui/KategorieDlg.h"
#include "pordex/ui/MainFrame.h"
#include "pordex/ui/MatVorschau.h"
#include "pordex/ui/MaterialDefinitionDlg.h"
#include "pordex/ui/NebenAlkaliDlg.h"
#include "pordex/ui/NebenBruchDlg.h"
#include "pordex/ui/NebenKornformDlg.h"
#include "pordex/ui/NebenRcZusDlg.h"
#include "pordex/ui/NebenSandeqDlg.h"
#include "pordex/ui/NebenWertDlg.h"
#include "pordex/ui/PordexView.h"
#include "pordex/ui/SiebDlg.h"
#include "pordex/ui/SiebanforderungDlg.h"
#include "pordex/ui/WTSDlg.h"
#include "pordex/ui/WTSEinSiebDlg.h"
#include "pordex/ui/WerteBearbeitenDlg.h"
#include "OnModal.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "tests/support/KeyTableCheck.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/ShownWordsInWindows.h"
#include "tests/support/TabOrderCheck.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A writable copy of the shipped sample data folder.
struct SampleFolder
{
    // Tests create the sample before the session and the windows on it, so C++ destroys those
    // first and the folder is still there while they shut down.
    TestFolder dir{"pordex-ui"};
    fs::path catalogue;
    SampleFolder()
    {
        CopySampleData(dir.Path());
        // The tests read and overwrite this file directly, beside the session, to play another
        // program or to see what was really saved.
        catalogue = dir / "pordex/material_def.dat";
    }
};

// Takes one catalogue line without its line end. The encoding is the caller's choice: the edit
// test converts a line to UTF-8 where it compares texts and passes the raw Cp1252 bytes where it
// reads just the MTIME.
MaterialRecord ParseMaterialLine(const std::string& line)
{
    MaterialRecord record;
    ParseMaterialRecord(record, line);
    return record;
}

// Gives null when the control found is not a push button. Callers click the result without a
// check, so the id has to be that of a button the window really has.
QPushButton* ButtonOf(QWidget* window, int id)
{
    return qobject_cast<QPushButton*>(ControlIds::Find(window, id));
}

} // namespace

// Edits one definition after the file on disk has changed behind the session's back. The file is
// compared as a whole first, to show that one line differs, and that line is then compared field
// by field with the original. A second, unchanged confirmation must leave the file alone.
TEST(PordexWindow, EditSavesExactlyTheChangeAndKeepsWhatTheMainProgramAdded)
{
    SampleFolder sample;
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
    CPordexView view(session);
    view.InitialUpdate();
    CMaterialListCtrl* list = view.List();
    // The starting point for the count at the end: here the list has one row per loaded line.
    ASSERT_EQ(list->RowCount(), static_cast<int>(session.Lines().size()));
    const std::string before = TestFolder::Get(sample.catalogue);

    // Meanwhile the main program adds a definition to the catalogue.
    const std::string added = "{0}{SDM-260101120000000|Vom Hauptprogramm|0.063 2 4|||}{1|0.02|100.0}{||||}{}{}{}";
    std::string changed = before;
    // The new line goes in directly before the DATA_STOP mark and ends in CRLF, the line end that
    // lineOf below looks for.
    changed.insert(changed.find("DATA_STOP"), added + "\r\n");
    TestFolder::Put(sample.catalogue, changed);

    // OnEditDefinition works on the current row, so the row is chosen first. Its ID is kept
    // because the line is later looked up in the file by ID, not by position.
    list->setCurrentIndex(list->model()->index(1, 1));
    const std::string id = list->RecordAt(1)->GetValue("ID");
    OnModal<CMaterialDefinitionDlg>([](CMaterialDefinitionDlg* dlg) {
        auto* name = qobject_cast<QLineEdit*>(ControlIds::Find(dlg, 1003));
        // The bar separates the fields of a stored record, so it cannot stay in a name: "Kies 2/8
        // | geprüft" is expected in the file as "Kies 2/8 / geprüft".
        name->setText(QStringLiteral("Kies 2/8 | geprüft"));
        ButtonOf(dlg, 1)->click();
    });
    view.OnEditDefinition();

    const std::string after = TestFolder::Get(sample.catalogue);
    // 0xFC is the single Cp1252 byte of "ü", as the file is not UTF-8. The literal is split after
    // it because the following "f" is a hex digit and would be read as part of the escape.
    EXPECT_NE(after.find("|Kies 2/8 / gepr\xFC"
                         "ft|"),
              std::string::npos);
    EXPECT_NE(after.find(added), std::string::npos);
    // Every other definition is as it was, byte for byte: only the edited line differs.
    auto lineOf = [](const std::string& text, const std::string& id) {
        // A definition's line starts with "{0}{" and its ID. The closing bar in the search text
        // keeps an ID from matching a longer one that begins the same way. The result leaves out
        // the CRLF.
        const std::size_t at = text.find("{0}{" + id + "|");
        return text.substr(at, text.find("\r\n", at) - at);
    };
    // The expected file is the one with the added definition, with the old line swapped for
    // whatever the editor wrote. Equality therefore proves order, line ends and the other lines,
    // but says nothing of the new line's content, which the record comparison below covers.
    std::string expected = changed;
    const std::string oldLine = lineOf(changed, id);
    expected.replace(expected.find(oldLine), oldLine.size(), lineOf(after, id));
    EXPECT_EQ(after, expected);
    // The edited definition changed in its name and change time, and took the editor's
    // normal forms: one sieving over 0.02 to 100 mm, the secondary tests in their order.
    const MaterialRecord edited = ParseMaterialLine(Cp1252ToUtf8(lineOf(after, id)));
    MaterialRecord original = ParseMaterialLine(Cp1252ToUtf8(oldLine));
    original.SetValue("BEZEICHNUNG", "Kies 2/8 / geprüft");
    // The change time comes from the run itself, so it is copied over for the comparison; that it
    // did change is checked on its own further down.
    original.SetValue("MTIME", edited.GetValue("MTIME"));
    original.SetValue("X_VON", "0.02");
    original.SetValue("X_BIS", "100.0");
    original.SetValue("NEBENPRUEFUNGEN", "[VA_KORNF|20|0|][VA_PETRO|][VA_WASSERG|][VA_PLATT|20_LE][VA_ROHDI|]");
    // Comparing the formatted records whole also catches a change in a field that nobody thought
    // of listing here.
    EXPECT_EQ(FormatMaterialRecord(edited), FormatMaterialRecord(original));
    EXPECT_NE(edited.GetValue("MTIME"), ParseMaterialLine(oldLine).GetValue("MTIME"));
    // The list has taken in the definition added from outside and so has one row more than Lines()
    // counts.
    EXPECT_EQ(list->RowCount(), static_cast<int>(session.Lines().size()) + 1);

    // Confirming the editor unchanged writes nothing.
    const auto stamp = fs::last_write_time(sample.catalogue);
    // The count is compared along with the file time, since a quick rewrite could fall within the
    // resolution of the file system's clock and leave the time equal.
    const int writes = session.Catalog().WriteCount();
    OnModal<CMaterialDefinitionDlg>([](CMaterialDefinitionDlg* dlg) { ButtonOf(dlg, 1)->click(); });
    view.OnEditDefinition();
    EXPECT_EQ(session.Catalog().WriteCount(), writes);
    EXPECT_EQ(fs::last_write_time(sample.catalogue), stamp);
}

// Return (or the keypad's Enter) on a definition of the list opens it for change, as a
// double-click does.
TEST(PordexWindow, ReturnOnADefinitionOpensItForChange)
{
    SampleFolder sample;
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
    CPordexView view(session);
    view.InitialUpdate();
    // The list can take the keyboard focus for the key presses below only in a window that is
    // shown.
    view.show();
    CMaterialListCtrl* list = view.List();
    const struct
    {
        // Qt reports the main Return key as Key_Return and the keypad's as Key_Enter with the
        // keypad modifier, so a handler for one does not cover the other.
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"}, {Qt::Key_Enter, Qt::KeypadModifier, "Enter"}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        list->setCurrentIndex(list->model()->index(2, 1));
        list->setFocus();
        const QString name = QString::fromStdString(list->RecordAt(2)->GetValue("BEZEICHNUNG"));
        // Stays in place when no editor opens, so a failure reads as that and not as an empty
        // name.
        QString shown = QStringLiteral("<no editor>");
        // Queued before the key press, because an opened editor keeps keyClick from returning
        // until it is closed. The timer then fires in the editor's event loop, reads the name and
        // rejects the dialog.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<CMaterialDefinitionDlg*>(QApplication::activeModalWidget())) {
                shown = qobject_cast<QLineEdit*>(ControlIds::Find(dialog, 1003))->text();
                dialog->reject();
            }
        });
        QTest::keyClick(list, key.key, key.modifiers);
        // If the key opened nothing, the timer is still waiting and runs here. It must not outlive
        // this round, as it refers to the round's local variables.
        QApplication::processEvents();
        EXPECT_EQ(shown, name);
    }
}

// Ticks a secondary test that needs parameters without giving them, and tries OK twice: the first
// try must be refused with one message, the second, with the tick taken back, must go through.
TEST(PordexWindow, EditorRefusesParticleShapeWithoutItsParameters)
{
    SampleFolder sample;
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
    // Has to exist before the refusal, or a real message box would wait for somebody to answer it.
    RecordingMessageBox messages;
    CMaterialDefinitionDlg dlg(session.Specifications(), session.DataFolder());
    // A fixed day keeps the new definition independent of the day the test runs.
    DefinitionValues values = DefinitionValues::ForNew({2026, 12, 12});
    dlg.SetValues(values);
    QTimer::singleShot(0, [&dlg, &messages] {
        auto* check = qobject_cast<QCheckBox*>(ControlIds::Find(&dlg, 1039));
        check->click();
        ButtonOf(&dlg, 1)->click(); // refused: the message, the dialog stays
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(messages.Calls().size(), 1u);
        // The second click removes the tick, so OK has nothing left to refuse. This is also what
        // ends DoModal with IDOK, and why the secondary tests come back empty.
        check->click();
        ButtonOf(&dlg, 1)->click();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.Values().secondary, "");
    // Nobody typed a price, yet the dialog gives it back in its two-decimal form and not as an
    // empty text.
    EXPECT_EQ(dlg.Values().price, "0.00");
}

// Pictures of the window and its dialogs for the documentation, taken only when asked for.
TEST(PordexWindow, Pictures)
{
    // The value is a base path that gets endings added: "shot" gives shot.png, shot-editor.png,
    // shot-tower.png and shot-preview.png. The overview test reads the same variable for its own
    // picture and page.
    const QByteArray target = qgetenv("QALO_SCREENSHOT_PORDEX");
    if (target.isEmpty())
        GTEST_SKIP() << "QALO_SCREENSHOT_PORDEX=<base> takes the pictures";
    SampleFolder sample;
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
    CMainFrame frame(session);
    ASSERT_TRUE(frame.Create());
    frame.resize(1100, 520);
    frame.show();
    QApplication::processEvents();
    const QImage window = frame.grab().toImage();

    CPordexView* view = frame.View();
    view->List()->setCurrentIndex(view->List()->model()->index(1, 1));
    CMaterialDefinitionDlg dlg(session.Specifications(), session.DataFolder());
    // The editor is filled from the definition chosen in the list, so the pictures of window and
    // editor belong together.
    dlg.SetValues(DefinitionValues::FromRecord(*view->List()->RecordAt(1), {2026, 12, 12}));
    dlg.show();
    QApplication::processEvents();
    const QImage editor = dlg.grab().toImage();
    // The requirement rows of the definition are listed.
    EXPECT_GT(dlg.RowList()->topLevelItemCount(), 3);
    // The tower editor on the definition's tower, and the preview with its requirement markers.
    CSiebturmEditorDlg tower(session.DataFolder());
    tower.SetSieves("16;11.2;8;5.6;4;2;1;0.063");
    tower.show();
    QApplication::processEvents();
    // The tower must give back the sieves in the order and spelling they were set, coarse to fine;
    // a size it did not know would show up as a difference.
    EXPECT_EQ(tower.Model().Selection(), "16;11.2;8;5.6;4;2;1;0.063");
    const QImage towerPicture = tower.grab().toImage();
    // Eight pairs of sieve size and value, joined by "@": 0.8 at 0.063 up to 100 at 16. They go
    // into the open editor's form before the preview is made from it, so that the preview has them
    // to draw.
    dlg.Form().values.wts = "0.063 0.8@1 3@2 12@4 45@5.6 70@8 92@11.2 99@16 100";
    CMatVorschau preview(dlg.Form());
    preview.show();
    QApplication::processEvents();
    const QImage previewPicture = preview.grab().toImage();
    EXPECT_TRUE(window.save(QString::fromUtf8(target) + QStringLiteral(".png")));
    EXPECT_TRUE(editor.save(QString::fromUtf8(target) + QStringLiteral("-editor.png")));
    EXPECT_TRUE(towerPicture.save(QString::fromUtf8(target) + QStringLiteral("-tower.png")));
    EXPECT_TRUE(previewPicture.save(QString::fromUtf8(target) + QStringLiteral("-preview.png")));
    preview.close();
    tower.close();
    dlg.close();
    frame.hide();
}

// The preview's chart keeps the legend of the requirement lines under its axis title inside
// the widget: nothing drawn reaches the widget's bottom edge.
TEST(PordexWindow, PreviewShowsTheLegendWhole)
{
    SampleFolder sample;
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
    CMainFrame frame(session);
    ASSERT_TRUE(frame.Create());
    CPordexView* view = frame.View();
    CMaterialDefinitionDlg dlg(session.Specifications(), session.DataFolder());
    // The sample definition's requirement line has a name, so the chart draws a legend.
    dlg.SetValues(DefinitionValues::FromRecord(*view->List()->RecordAt(1), {2026, 12, 12}));
    dlg.show();
    QApplication::processEvents();
    // Without a line name there would be no legend, and the blank rows checked below would prove
    // nothing.
    ASSERT_FALSE(dlg.Form().values.lineNames.empty());
    CMatVorschau preview(dlg.Form());
    preview.show();
    QApplication::processEvents();
    QWidget* chart = ControlIds::Find(&preview, 1027);
    ASSERT_NE(chart, nullptr);
    const QImage picture = chart->grab().toImage();
    // The frame is the outermost pixel; the rows just above it are blank.
    int marks = 0;
    // With a picture 300 pixels high these are rows 296 to 298; row 299 is the frame. Two columns
    // at either side are left out for the same reason. A pixel counts as a mark when its grey
    // value is below 128, so a light background does not count.
    for (int y = picture.height() - 4; y <= picture.height() - 2; ++y)
        for (int x = 2; x < picture.width() - 2; ++x)
            marks += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_EQ(marks, 0);
    preview.close();
    dlg.close();
}

// The requirement list of the editor, at its default widths, shows each caption, a row over
// two sieves and a line name whole without scrolling sideways, in German and in English; widths
// the user left in the settings stay.
TEST(PordexWindow, RequirementListShowsCaptionsAndSievesWholeAtTheDefaultWidths)
{
    struct Case
    {
        const char* language;
        const char* stored; // widths in the settings, "" for none
    };
    // The two cases without stored widths measure the defaults, once a language. The third checks
    // that stored widths win, even where they would cut a text.
    const Case cases[] = {{"de", ""}, {"en", ""}, {"en", "50;80;200;50;"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " [" + c.stored + "]");
        UiTestApp app;
        LanguageTestFolder language;
        language.UseShippedEnglish();
        Language().LanguageCode = c.language;
        // Written before the editor is made, so that its list finds the widths when it is set up.
        if (*c.stored)
            app.App().WriteProfileString("sieAnforderungen_spalten", "spaltenbreiten", c.stored);
        SampleFolder sample;
        PordexSession session;
        std::string caption, error;
        ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
        DefinitionValues values;
        // Two rows joined by "@", their fields separated by bars. The first row has 1.0 as its
        // first field and 2.0 as its eighth, which makes it a row over two sieves and gives the
        // "1.0 - 2.0" expected below, the longest kind of sieve text.
        values.rows = "1.0|5-20|d|1||1||2.0|0@0.063|3_LE|f3|1||1||0.125|0";
        values.lineNames = "GC85/20|f1,5";
        CMaterialDefinitionDlg dlg(session.Specifications(), session.DataFolder());
        dlg.SetValues(values);
        dlg.show();
        QApplication::processEvents();
        CPersListCtrl* list = dlg.RowList();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("1.0 - 2.0"));
        // With the defaults, the column widths added up must fit the visible area. Stored widths
        // are the user's and may well need scrolling.
        if (!*c.stored) {
            int total = 0;
            for (int column = 0; column < list->columnCount(); ++column)
                total += list->columnWidth(column);
            EXPECT_LE(total, list->viewport()->width()) << "the list scrolls sideways";
        }

        // Closing just hides the dialog. It lives until the end of this round, so the list can
        // still be measured afterwards.
        dlg.close();
        if (*c.stored) {
            EXPECT_EQ(list->ColumnWidthsText(), c.stored);
            continue;
        }
        const QFontMetrics heads(list->header()->font());
        // The style keeps its header margin on both sides of a caption, hence twice: a margin of 4
        // means 8 pixels on top of the text's own width.
        const int headMargin = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
        for (int column = 0; column < list->columnCount(); ++column)
            EXPECT_LE(heads.horizontalAdvance(list->headerItem()->text(column)) + headMargin, list->columnWidth(column))
                << list->headerItem()->text(column).toStdString();
        // An item view insets its text by the focus frame margin plus one pixel on either side. A
        // margin of 2 gives 2 * (2 + 1) = 6 pixels that the column needs beyond the text.
        const int cellMargin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int row = 0; row < 2; ++row) {
            // Column 0 holds the sieves and column 3 the line name, the two texts that have to be
            // readable whole.
            for (int column : {0, 3}) {
                const QString text = list->topLevelItem(row)->text(column);
                // The view cuts a text whose width exceeds the cell by a fraction of a pixel.
                EXPECT_LE(QFontMetricsF(list->font()).horizontalAdvance(text) + cellMargin, list->columnWidth(column))
                    << text.toStdString();
            }
        }
        // Never narrower than the default.
        EXPECT_GE(list->columnWidth(2), 200);
    }
}

// A requirement row's name the programs wrote and its line show in the window's language.
TEST(PordexWindow, RequirementListShowsProgramWordsInTheWindowsLanguage)
{
    UiTestApp app;
    LanguageTestFolder language;
    language.UseShippedEnglish();
    SampleFolder sample;
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
    DefinitionValues values;
    // 0xC3 0x9C is "Ü" in UTF-8. The literal is split there because the "b" that follows is a hex
    // digit and would be taken into the escape.
    values.rows = "1.0|5-20|\xC3\x9C"
                  "berkorn|1||1||2.0|1@0.063|3_LE|Feinkorn|1||1||0.125|0";
    values.lineNames = "Standard|GC85/20";
    CMaterialDefinitionDlg dlg(session.Specifications(), session.DataFolder());
    dlg.SetValues(values);
    dlg.show();
    QApplication::processEvents();
    CPersListCtrl* list = dlg.RowList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // "Überkorn" is a name the program itself writes, so it is translated for display. "Feinkorn"
    // in the second row is not one of those and has to appear as stored.
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Oversize"));
    EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("Line 1 GC85/20"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("Feinkorn"));
    dlg.close();
}

// The definition list's columns without a default width (ID, dates, price) show their captions
// and cells whole; widths the user left in the settings stay.
TEST(PordexWindow, DefinitionListShowsIdsDatesAndPriceWholeAtTheDefaultWidths)
{
    for (const char* stored : {"", "0;233;137;128;130;100;50;50;50;50;"}) {
        SCOPED_TRACE(stored);
        UiTestApp app;
        if (*stored)
            app.App().WriteProfileString("materialListctrl_spalten", "spaltenbreiten", stored);
        SampleFolder sample;
        PordexSession session;
        std::string caption, error;
        ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
        CPordexView view(session);
        view.InitialUpdate();
        CMaterialListCtrl* list = view.List();
        ASSERT_GT(list->RowCount(), 3);
        // Stored widths must come back exactly as text, including the 0 of the hidden first
        // column. There is nothing to measure in that case, so the round ends here.
        if (*stored) {
            EXPECT_EQ(HeaderWidths::ToText(list->header()), stored);
            continue;
        }
        // The first five columns keep their default widths.
        EXPECT_EQ(HeaderWidths::ToText(list->header()).substr(0, 18), "0;233;137;128;130;");
        const QFontMetricsF cells(list->font());
        const QFontMetricsF heads(list->header()->font());
        // Columns 0 to 4 are settled by the text compared above, whose 18 characters are exactly
        // their five widths. From column 5 on the width has to follow from the content, so caption
        // and cells are measured in every row.
        for (int column = 5; column < MaterialListModel::ColumnCount; ++column) {
            const QString head = list->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_LE(heads.horizontalAdvance(head), list->columnWidth(column)) << head.toStdString();
            for (int row = 0; row < list->RowCount(); ++row) {
                const QString text = QString::fromStdString(list->CellText(row, column));
                EXPECT_LE(cells.horizontalAdvance(text), list->columnWidth(column)) << text.toStdString();
            }
        }
    }
}

// Points the search path at a folder that was never created, so that no program can be found, and
// expects a false result together with one message that names the file.
TEST(PordexWindow, AnOverviewNothingCanOpenIsNamed)
{
    // No opener on the search path: the file stays where it is, and the user is told.
    TestFolder dir("pordex-open");
    TestFolder::Put(dir / "x.html", "<html></html>");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString((dir / "no-programs").string()));
    RecordingMessageBox box;
    const bool opened = CHtmlXlsFrageDlg::OpenWithDesktop(dir / "x.html");
    // The variable belongs to the whole process. It is put back before the checks, because a
    // failing ASSERT leaves the test at once and would pass the broken path on to later tests.
    qputenv("PATH", path);
    EXPECT_FALSE(opened);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Kein Programm konnte die Datei öffnen:\n" + (dir / "x.html").string());
}

// Exports the sample catalogue and counts the table rows in the written page against the
// definitions of the session.
TEST(PordexWindow, OverviewWritesOneRowPerDefinition)
{
    SampleFolder sample;
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
    CPordexView view(session);
    view.InitialUpdate();
    // The export writes into this folder of the data folder, so it is made sure of beforehand.
    fs::create_directories(sample.dir / "ausgabe");
    std::string html;
    OnModal<CHtmlXlsFrageDlg>([&html](CHtmlXlsFrageDlg* dlg) {
        auto* edit = qobject_cast<QLineEdit*>(ControlIds::Find(dlg, 1094));
        // The dialog shows the path of the page it offers. The page is read while the dialog is
        // still open, so what is counted is the export itself and not anything OK does afterwards.
        html = TestFolder::Get(FromQ(edit->text()));
        ButtonOf(dlg, 1)->click();
    });
    view.OnExportOverview();
    // Stays empty when the dialog never came up or the page has no content; counting rows would
    // then give a misleading message.
    ASSERT_FALSE(html.empty());
    std::size_t rows = 0;
    for (std::size_t at = html.find("<tr><td>"); at != std::string::npos; at = html.find("<tr><td>", at + 1))
        ++rows;
    // Every definition once, plus the row block kept in its comment.
    EXPECT_EQ(rows, session.Lines().size() + 1);
    // The template's mark must not be left in the finished page.
    EXPECT_EQ(html.find("<!--{TEMPLATE-TARGET}-->"), std::string::npos);

    const QByteArray target = qgetenv("QALO_SCREENSHOT_PORDEX");
    if (!target.isEmpty()) {
        QTextBrowser browser;
        // The page is written in Cp1252 while the browser widget takes Unicode text, so it is
        // converted for the picture. The copy saved below keeps the bytes as they are.
        browser.setHtml(ToQ(Cp1252ToUtf8(html)));
        browser.resize(1400, 700);
        browser.show();
        QApplication::processEvents();
        browser.grab().save(QString::fromUtf8(target) + QStringLiteral("-overview.png"));
        // The file as written, for a look in a real browser.
        QFile file(QString::fromUtf8(target) + QStringLiteral("-overview.html"));
        if (file.open(QIODevice::WriteOnly))
            file.write(html.data(), static_cast<qint64>(html.size()));
    }
}

// Makes the save at closing fail by write-protecting the catalogue, then lifts the protection and
// closes again. The first attempt must keep the window open and the file unchanged, and the
// pending move must survive until the second.
TEST(PordexWindow, ClosingWithAFailedSaveOffersAnotherTry)
{
    SampleFolder sample;
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
    CPordexView view(session);
    view.InitialUpdate();
    view.List()->setCurrentIndex(view.List()->model()->index(0, 1));
    view.OnMoveDown(); // a move is saved when the program ends
    const std::string before = TestFolder::Get(sample.catalogue);
    ::chmod(sample.catalogue.c_str(), 0444);

    RecordingMessageBox messages;
    // The answers are used in order: OK for the error message, Cancel for the question that
    // follows. The cancelled question is what makes SaveOnClose return false.
    messages.Script({MsgResult::Ok, MsgResult::Cancel});
    EXPECT_FALSE(view.SaveOnClose()); // the window stays open
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_NE(messages.Calls()[0].text.find("ERROR 7123"), std::string::npos);
    EXPECT_EQ(TestFolder::Get(sample.catalogue), before);

    ::chmod(sample.catalogue.c_str(), 0644);
    // Forgets the two messages of the failed attempt, so that the check below sees just those of
    // the second one.
    messages.Clear();
    EXPECT_TRUE(view.SaveOnClose());
    EXPECT_TRUE(messages.Calls().empty());
    // A changed file shows that the failed attempt did not drop the move. The comparison after it
    // shows that the new order was written: the ID in the first row also comes first in the file.
    EXPECT_NE(TestFolder::Get(sample.catalogue), before);
    const std::string first = view.List()->RecordAt(0)->GetValue("ID");
    EXPECT_LT(TestFolder::Get(sample.catalogue).find(first),
              TestFolder::Get(sample.catalogue).find(view.List()->RecordAt(1)->GetValue("ID")));
}

// Adds a sieve through the small question dialog, once with a size and once with nothing typed,
// and then opens the help of the requirement dialog.
TEST(PordexWindow, SieveDialogsAskForANewSieveAndOfferTheirHelp)
{
    CIndiSiebEditorDlg sieves("[31.5;0][8.0;0]");
    sieves.show();
    OnModal<CNeuesSiebDlg>([](CNeuesSiebDlg* ask) {
        // Typed with a decimal comma, it is stored with a point. It is also sorted in by size,
        // coarse to fine: between 31.5 and 8.0, which makes it entry 1 of three.
        qobject_cast<QLineEdit*>(ControlIds::Find(ask, CNeuesSiebDlg::kSizeId))->setText("11,2");
        ButtonOf(ask, 1)->click();
    });
    ButtonOf(&sieves, 1174)->click();
    auto* list = qobject_cast<QListWidget*>(ControlIds::Find(&sieves, 101));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "11.2");

    // A typed nothing adds nothing.
    OnModal<CNeuesSiebDlg>([](CNeuesSiebDlg* ask) { ButtonOf(ask, 1)->click(); });
    ButtonOf(&sieves, 1174)->click();
    EXPECT_EQ(list->count(), 3);

    SampleFolder data;
    CSiebanforderungDlg requirement(data.dir.Path());
    requirement.Set("8.0|90-99_|Kornscheide|1|0|1||||0", "0.063 2.0 8.0 16.0", "");
    requirement.show();
    std::string topic;
    // Closes the help again from inside its own event loop, without which the click on the help
    // button would not return.
    OnModal<CHilfeDlg>([&topic](CHilfeDlg* help) {
        topic = help->Topic;
        help->reject();
    });
    ButtonOf(&requirement, 1077)->click();
    EXPECT_EQ(topic, "siebanford");
}

// The shipped English file covers the program's window, menu and every dialog it can show:
// each shown once in German and once in English, no English text stays German or shows "#" +
// German, and the file gains no entry.
TEST(PordexWindow, ShippedEnglishFileCoversTheWindows)
{
    // Keeps a message from stopping the run, as nobody is there to answer it.
    RecordingMessageBox messages;
    const fs::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownTextsCheck check(shipped);
    // Each window's Alt letters and Tab order, in both languages too.
    MnemonicCheck letters;
    // Every key with every modifier on each kind of input, once a window.
    KeyTableCheck keys;
    TabOrderCheck tabs;
    check.AlsoTake(letters);
    check.AlsoTake(tabs);
    check.CheckUnitsAndDecimals();
    // Every word shown is in the window's language; the built-in definitions' words are the
    // program's, stored or not.
    ShownWordCheck words(shipped);
    ShownWordsInWindows wordsShown(words);
    check.AlsoTake(wordsShown);
    // Last: the keys move the keyboard, which the other checks read as the window opens.
    check.AlsoTake(keys);
    AddBuiltInProgramWords(words);
    // The requirement rows' names the program writes (a new row's, the railway ballast's).
    for (const StoredText* name : kRequirementNames)
        words.ProgramWord(name->german);
    SampleFolder sample;
    for (const char* file :
         {"pordex/material_def.dat", "pordex/spezifizierungen.dat", "Kategorien.db", "SiebeUndTuerme.db"}) {
        std::string bytes;
        ASSERT_TRUE(FileIo::ReadAll(sample.dir / file, bytes)) << file;
        // What the user's files hold may appear as stored in an English window, so both checks are
        // told of it. The files are Cp1252 and the shown texts are compared as UTF-8, hence the
        // conversion.
        check.AllowData(Cp1252ToUtf8(bytes));
        words.AllowData(Cp1252ToUtf8(bytes));
    }
    const fs::path html = sample.dir / "ausgabe" / "a.html";
    const fs::path xls = sample.dir / "ausgabe" / "a.xls";
    check.AllowData(html.string() + "\n" + xls.string());
    // Words this test itself enters as a user would, and paths that differ from run to run, are no
    // missing translations.
    words.AllowData(html.string() + "\n" + xls.string() + "\nBand B\nBeton\nAsphalt\n" + sample.dir.Path().string());
    std::vector<std::string> categories;
    ASSERT_TRUE(KategorieSelection::LoadCategories(sample.dir / "Kategorien.db", categories));
    const std::string tower = "0.063 2 4 8 11.2 16";
    // A row given as residue, on a line of its own, shows the note and the line's name.
    const std::string row = "16|10_LE|Überkorn|1|1|1|GC85/20||2";
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        LanguageTestFolder language;
        // The language works on a copy, since a text without a translation is added to the file as
        // a new entry. The content read below is what the comparison at the end of the round
        // starts from.
        fs::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        const std::string before = language.Read("en");
        {
            // The session and its windows live in a block of their own, so they are gone before
            // the language file is compared and entries made while closing are counted too.
            PordexSession session;
            std::string caption, error;
            ASSERT_TRUE(session.Load(sample.dir.Path(), caption, error)) << error;
            CMainFrame frame(session);
            ASSERT_TRUE(frame.Create());
            frame.show();
            QApplication::processEvents();
            // Shows that the English file is really in use; otherwise the checks would run over
            // German windows.
            if (!Language().IsGerman()) {
                EXPECT_EQ(frame.menuBar()->actions()[0]->text(), QStringLiteral("&File"));
            }
            check.Take("main window", &frame);

            DefinitionValues values = DefinitionValues::FromRecord(*frame.View()->List()->RecordAt(1), {2026, 12, 12});
            // The extra row is joined on with "@", like the rows already there.
            values.rows += "@" + row;
            values.lineNames = "|||Band B";
            // Owns the dialogs. It is declared after the session and so destroyed before it, which
            // matters because some dialogs are built on the session's specifications.
            std::vector<std::pair<std::string, std::unique_ptr<QDialog>>> dialogs;
            const auto add = [&](const char* name, QDialog* dialog) { dialogs.emplace_back(name, dialog); };
            // The plain pointer is kept because the preview below needs the form of this editor;
            // the list of dialogs stays its owner.
            auto* editor = new CMaterialDefinitionDlg(session.Specifications(), session.DataFolder());
            editor->SetValues(values);
            add("definition editor", editor);
            auto* requirement = new CSiebanforderungDlg(session.DataFolder());
            requirement->Set(row, tower, values.lineNames);
            add("sieve requirement", requirement);
            add("sieve", new CSiebDlg(tower, "5.6"));
            add("categories", new CKategorieDlg(categories, "GC85/20"));
            add("list", new CWerteBearbeitenDlg("Beton\r\nAsphalt\r\n", TextInputRule()));
            add("data sheet", new CDatenblattDlg(FormatMaterialDatasheet(*frame.View()->List()->RecordAt(1))));
            add("overview", new CHtmlXlsFrageDlg(sample.dir / "ausgabe", html, xls));
            for (const char* key : {"VA_UWERT", "VA_WASSERG", "VA_PLATT", "VA_FLIESSK", "VA_100MM"})
                add(key, new CNebenWertDlg(key, ""));
            add("VA_SANDEQ", new CNebenSandeqDlg("VA_SANDEQ", ""));
            add("VA_ALKALI", new CNebenAlkaliDlg("VA_ALKALI", ""));
            add("VA_BRUCH", new CNebenBruchDlg(""));
            add("VA_KORNF", new CNebenKornformDlg("VA_KORNF|20|1|4.0-8.0_8.0-16.0"));
            add("VA_KORNF one value", new CNebenKornformDlg(""));
            add("VA_RCZUS", new CNebenRcZusDlg(""));
            auto* towerEditor = new CSiebturmEditorDlg(session.DataFolder());
            towerEditor->SetSieves("16;11.2;8;4;2;0.063");
            add("tower editor", towerEditor);
            add("individual sieves", new CIndiSiebEditorDlg("[31.5;0][8.0;0]"));
            add("new sieve", new CNeuesSiebDlg);
            add("plant grading", new CWTSDlg(tower, "0.063 1@2 20@16 95"));
            add("plant grading sieve", new CWTSEinSiebDlg(QStringLiteral("2"), QStringLiteral("20")));
            add("help", new CHilfeDlg);
            check.TakeEach(dialogs);
            // Made apart from the others, as it draws from the editor's form and therefore must go
            // before the editor does.
            CMatVorschau preview(editor->Form());
            preview.show();
            QApplication::processEvents();
            check.Take("preview", &preview);
            preview.hide();
            frame.hide();
        }
        // An empty result means that no shown text was missing from the file, for a missing one
        // would have been added.
        const std::string changes = language.ChangesSince(before);
        EXPECT_TRUE(changes.empty()) << changes;
    }
    // Equal counts show that no window was taken in one language and left out in the other.
    EXPECT_EQ(check.EnglishWindows(), check.GermanWindows());
    const std::string faults = check.Faults();
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_TRUE(letters.Faults().empty()) << "Alt letters shared:\n" << letters.Faults();
    // Without an input tried, the empty list of key faults below would mean nothing.
    EXPECT_GT(keys.Inputs(), 0);
    EXPECT_TRUE(keys.Faults().empty()) << "Keys:\n" << keys.Faults();
    EXPECT_TRUE(tabs.Faults().empty()) << "Tab order:\n" << tabs.Faults();
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}
