// The mix program's window over a four-material mix designed into its band.
#include "common/NumberText.h"
#include "common/OwnTextIds.h"
#include "common/ProductVersion.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/ui/IndiSiebEditorDlg.h"
#include "common/kurve/ui/NeuesSiebDlg.h"
#include "common/kurve/ui/SiebturmAuswahlDlg.h"
#include "common/kurve/ui/SiebturmEditorDlg.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/ui/CommandIds.h"
#include "common/ui/ControlIds.h"
#include "common/ui/PageSetupDlg.h"
#include "common/DefaultTextIds.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/HangLimit.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/PdfSheets.h"
#include "tests/support/PdfText.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/SampleData.h"
#include "tests/support/KeyTableCheck.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/PageKeysCheck.h"
#include "tests/support/ShownWordsInWindows.h"
#include "tests/support/TabOrderCheck.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UiTestApp.h"
#include "tests/support/UserInput.h"
#include "zelk/ui/KennwertePage.h"
#include "zelk/ui/MainFrame.h"
#include "zelk/ui/MixChart.h"
#include "zelk/ui/NeuesGezelkDlg.h"
#include "zelk/ui/SchieberPage.h"
#include "zelk/ui/SollPage.h"
#include "zelk/ui/SonstigesPage.h"
#include "zelk/ui/ZelkView.h"
#include "trelmo/records/MixFileExport.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <QApplication>
#include <QCheckBox>
#include <QMimeData>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

std::string RequirementLine()
{
    std::string line;
    for (int i = 0; i < 100; ++i) {
        const std::string field = i == 0 ? "SDM"
            : i == 2                     ? "Frostschutz"
            : i == 5                     ? "TL SoB"
            : i == 6                     ? "KTS"
            : i == 7                     ? "0/32"
            : i == 8                     ? "[SDM-KTS-0/32]"
            : i == 92                    ? "#"
                                         : "";
        line += field + (i < 99 ? ";" : "");
    }
    return line;
}

std::string MixFile()
{
    return "BEZEICHNUNG=[unbenannt]\r\n"
           "KOPFTEXT_LINKS=[Zelkungsempfehlung]\r\n"
           "KOPFTEXT_RECHTS=[Kieswerk Nord, Labor]\r\n"
           "BEMERKUNG=[Sand aus der Nassgewinnung{{{CRLF}}}Kies gebrochen, Anteile nach Probemischung{{{CRLF}}}]\r\n"
           "ANGELEGT_AM=[250131101500]\r\n"
           "ANFORDSTRING=["
        + RequirementLine()
        + "]\r\n"
          "SDM=[{0}{1}{2}{Frostschutz|TL "
          "SoB-StB|||}{31.5|90_GE|K\xF6rnung||0|1||@2|20-40|K\xF6rnung||0|1||@0.063|7_LE|Feinanteil||0|1||}{5}{6}"
          "]\r\n"
          "MATERIAL=[1-1   Sand 0/2 "
          "(Brechkorn)|4;2;1;0.5;0.25;0.063|100;95;70;45;20;3][300|1|0][21.50|2025-01-02][0]\r\n"
          "MATERIAL=[1-2   Kies 2/8|16;8;4;2;1|100;95;40;5;1][250|1|0][18.00|2025-01-02][0]\r\n"
          "MATERIAL=[1-3   Kies 8/16|31.5;16;8;4|100;92;10;1][250|1|0][16.40|2025-01-02][0]\r\n"
          "MATERIAL=[1-4   Kies 16/32|45;31.5;16;8|100;95;8;1][200|1|0][15.90|2025-01-02][0]\r\n";
}

const char kTower[] = "45;31.5;16;8;4;2;1;0.5;0.25;0.063";

struct Window
{
    TestFolder data{"zelk-ui"};
    CZelkSession session;
    std::unique_ptr<CMainFrame> frame;

    explicit Window(const std::string& content = MixFile())
    {
        TestFolder::Put(data / "zelk" / "tmp.qlm", content);
        session.Open((data / "zelk" / "tmp.qlm").string(), kTower);
        session.ResolveTargetCurves(data.Path());
        frame = std::make_unique<CMainFrame>(new CZelkView(session, data.Path(), data.Path(), false));
        frame->resize(1150, 860);
        frame->show();
        QApplication::processEvents();
    }
    CZelkView* View() const { return frame->View(); }
};

} // namespace

TEST(ZelkWindow, SliderBalancesAndTheMixStaysInItsBand)
{
    Window w;
    CZelkView* view = w.View();
    EXPECT_FALSE(w.session.Mix().targetCurves.empty()) << "built-in curves of the KTS 0/32 band";
    EXPECT_EQ(w.frame->windowTitle().toStdString(), "qalo Zelkmodul  -  unbenannt  /  Frostschutz KTS 0/32 (TL SoB) ");

    // Moving row 2's slider keeps the sum at 1000 and shows every share again.
    view->SharePage(0)->Slider(1)->setValue(150);
    QApplication::processEvents();
    EXPECT_EQ(w.session.ShareSum(), 1000);
    EXPECT_EQ(view->SharePage(0)->Slider(1)->value(), 150);
    EXPECT_EQ(view->SharePage(0)->Slider(0)->value(), w.session.Shares().GetPermille(0));
    EXPECT_TRUE(w.session.IsModified());
    EXPECT_FALSE(view->SharePage(0)->Slider(4)->isVisible()) << "rows without a material are hidden";
    EXPECT_FALSE(view->SharePage(0)->PriceEdit(4)->isEnabled());

    // Back to the designed shares (the units come back in the order they went): all three
    // rows met.
    view->SharePage(0)->Slider(1)->setValue(250);
    QApplication::processEvents();
    EXPECT_EQ(w.session.Shares().GetPermille(0), 300);
    EXPECT_EQ(w.session.Shares().GetPermille(3), 200);
    EXPECT_EQ(w.session.Mixture().NotMetCount(), 0);
    EXPECT_EQ(w.session.Mixture().MetCount(), 3);
    view->Tabs()->setCurrentIndex(4);
    QApplication::processEvents();
    QTreeWidget* rows = view->ValuesPage()->Evaluation();
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_EQ(rows->topLevelItem(0)->text(0).toStdString(), "Feinanteil: ");
    EXPECT_EQ(rows->topLevelItem(2)->text(0).toStdString(), "") << "the same label is shown once";

    const QByteArray target = qgetenv("QALO_SCREENSHOT_ZELK");
    if (!target.isEmpty()) {
        view->Tabs()->setCurrentIndex(0);
        QApplication::processEvents();
        w.frame->grab().toImage().save(QString::fromUtf8(target) + "-main.png");
        view->Tabs()->setCurrentIndex(4);
        QApplication::processEvents();
        w.frame->grab().toImage().save(QString::fromUtf8(target) + "-values.png");
    }
}

// Closing a hand-over mix asks for a designation: cancel stays, "don't save" leaves no file,
// OK writes a file of its own.
TEST(ZelkWindow, ClosingTheHandOverMix)
{
    Window w;
    CZelkView* view = w.View();
    const auto folder = w.data / "zelk";
    auto files = [&]() {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    };

    int answer = QDialog::Rejected;
    int asked = 0;
    view->AskDesignation = [&](QString& designation) {
        ++asked;
        designation = "Frostschutz Nord";
        return answer;
    };
    EXPECT_FALSE(view->CanClose());
    answer = CNeuesGezelkDlg::kDontSave;
    EXPECT_TRUE(view->CanClose());
    EXPECT_EQ(files(), 1);
    EXPECT_EQ(asked, 2) << "asked even though nothing changed";

    answer = QDialog::Accepted;
    EXPECT_TRUE(view->CanClose());
    EXPECT_EQ(files(), 2);
    EXPECT_FALSE(w.session.IsTemporary());
    EXPECT_EQ(w.session.Mix().designation, "Frostschutz Nord");
    EXPECT_TRUE(view->CanClose()) << "saved and unchanged: closes without a question";
    EXPECT_EQ(asked, 3);
}

// A stored requirement that the list does not hold stays chosen with nothing selected;
// "<keine Auswahl>" clears it, its band and its evaluation.
TEST(ZelkWindow, NoRequirementClearsTheBand)
{
    Window w;
    QListWidget* list = w.View()->RequirementPage()->List();
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(w.session.RequirementChosen());
    list->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_FALSE(w.session.RequirementChosen());
    EXPECT_TRUE(w.session.Mix().targetCurves.empty());
    EXPECT_TRUE(w.session.Mixture().Rows().empty());
    EXPECT_EQ(w.frame->windowTitle().toStdString(), "qalo Zelkmodul  -  unbenannt");
    EXPECT_TRUE(w.session.IsModified());
}

// The chart on the screen marks the limits of the rows the evaluation judges, as the printed
// report does: the sample's 0.063 <= 7, 2: 20-40 and 31.5 >= 90.
TEST(ZelkWindow, ScreenChartMarksTheEvaluatedRows)
{
    Window w;
    CMixChart* chart = w.View()->Chart();
    chart->repaint();
    QApplication::processEvents();
    const CLogDia& dia = chart->Drawing().Diagram();
    std::vector<std::pair<double, double>> markers;
    for (int i = 0; i < dia.GetDreieckCount(); ++i)
        markers.emplace_back(dia.GetDreieck(i).x, dia.GetDreieck(i).y);
    EXPECT_EQ(markers, (std::vector<std::pair<double, double>>{{31.5, 90}, {2, 20}, {2, 40}, {0.063, 7}}));
}

// The evaluation list shows its header only above rows.
TEST(ZelkWindow, EvaluationHeaderOnlyWithRows)
{
    Window w;
    CZelkView* view = w.View();
    view->Tabs()->setCurrentIndex(4);
    QApplication::processEvents();
    QTreeWidget* rows = view->ValuesPage()->Evaluation();
    EXPECT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_FALSE(rows->isHeaderHidden());
    view->Tabs()->setCurrentIndex(2);
    w.View()->RequirementPage()->List()->setCurrentRow(0);
    view->Tabs()->setCurrentIndex(4);
    QApplication::processEvents();
    EXPECT_EQ(rows->topLevelItemCount(), 0);
    EXPECT_TRUE(rows->isHeaderHidden());
}

// A mix of one material: the share a truncated file left (698) is 1000, End on its slider
// keeps it there, and the mixture is the material.
TEST(ZelkWindow, OneMaterialHoldsTheWholeMix)
{
    Window w("BEZEICHNUNG=[eins]\r\nMATERIAL=[1-2   Kies 2/8|16;8;4;2;1|100;95;40;5;1][698|1|0][18.00|2025-01-02]\r\n");
    QSlider* slider = w.View()->SharePage(0)->Slider(0);
    EXPECT_EQ(slider->value(), 1000);
    EXPECT_EQ(w.session.ShareSum(), 1000);
    slider->setFocus();
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        QApplication::processEvents();
        EXPECT_EQ(slider->value(), 1000) << key;
        EXPECT_EQ(w.session.ShareSum(), 1000) << key;
    }
    ASSERT_FALSE(w.session.Mixture().Points().empty());
    EXPECT_DOUBLE_EQ(w.session.Mixture().Points()[3].passing, 95.0) << "8 mm of a 2/8 gravel";
}

// Fourteen materials: the second page's rows are slots 11 to 20.
TEST(ZelkWindow, SecondPageRowsAreTheLaterMaterials)
{
    std::string content = "BEZEICHNUNG=[vierzehn]\r\n";
    for (int i = 1; i <= 14; ++i)
        content +=
            "MATERIAL=[1-" + std::to_string(i) + " M" + std::to_string(i) + "|8;4;2|100;50;10][71|1|0][|][0]\r\n";
    Window w(content);
    CSchieberPage* second = w.View()->SharePage(1);
    QLineEdit* price = second->PriceEdit(3);
    price->setText(" 12,5 ");
    emit price->editingFinished();
    QApplication::processEvents();
    EXPECT_EQ(price->text().toStdString(), "12.50") << "shown as stored, even while the edit has the focus";
    EXPECT_EQ(w.session.Mix().materials[13].price, "12.50");
    EXPECT_EQ(w.session.Mix().materials[3].price, "");
    EXPECT_TRUE(w.session.IsModified());
    const std::string share = w.session.PriceShare(13);
    EXPECT_FALSE(share.empty());
    EXPECT_EQ(ControlIds::Find(second, 1111)->property("text").toString().toStdString(), share)
        << "the total counts only rows with a price share";
    EXPECT_FALSE(second->PriceEdit(4)->isEnabled()) << "slot 15 holds no material";

    // 0 and a text without a number empty the price, its share and the total.
    for (const char* typed : {"0", "abc"}) {
        second->PriceEdit(3)->setText(typed);
        emit second->PriceEdit(3)->editingFinished();
        QApplication::processEvents();
        EXPECT_EQ(second->PriceEdit(3)->text().toStdString(), "") << typed;
        EXPECT_EQ(w.session.Mix().materials[13].price, "") << typed;
        EXPECT_EQ(ControlIds::Find(second, 1111)->property("text").toString().toStdString(), "") << typed;
    }

    // The line controls of row 4 on the second page are slot 14's too.
    second->WidthCombo(3)->setCurrentIndex(3);
    second->StyleCombo(3)->setCurrentIndex(2);
    EXPECT_EQ(w.session.Mix().layouts[13].width, 4);
    EXPECT_EQ(w.session.Mix().layouts[13].style, 2);
    EXPECT_EQ(w.session.Mix().layouts[3].width, 1);
}

// The colour button: Cancel changes nothing, OK stores the colour, shows it and marks the mix
// modified; width and style go into the curve's line layout and back into the file.
TEST(ZelkWindow, LineLayoutOfARow)
{
    Window w;
    CSchieberPage* page = w.View()->SharePage(0);
    EXPECT_EQ(page->WidthCombo(1)->currentText().toStdString(), "dünn");
    EXPECT_EQ(page->StyleCombo(1)->currentData().toInt(), 0);
    EXPECT_FALSE(page->ColourButton(4)->isVisible()) << "no material in slot 5";

    const MixLineLayout before = w.session.Mix().layouts[1];
    const QString swatch = page->Swatch(1)->styleSheet();
    QColor offered;
    page->ChooseColour = [&offered](const QColor& initial) {
        offered = initial;
        return QColor();
    };
    page->ColourButton(1)->click();
    EXPECT_EQ(offered, QColor(0, 0, 0)) << "the dialog opens on the slot's colour";
    EXPECT_EQ(w.session.Mix().layouts[1], before);
    EXPECT_FALSE(w.session.IsModified());
    EXPECT_EQ(page->Swatch(1)->styleSheet(), swatch);

    page->ChooseColour = [](const QColor&) { return QColor(200, 30, 10); };
    page->ColourButton(1)->click();
    EXPECT_TRUE(w.session.IsModified());
    EXPECT_NE(page->Swatch(1)->styleSheet().indexOf("rgb(200,30,10)"), -1);

    page->WidthCombo(1)->setCurrentIndex(2);
    page->StyleCombo(1)->setCurrentIndex(4);
    const std::vector<std::string> lines = w.session.Mix().WriteLines("");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MFARBE1=[200,30,10,3,4,0]"), lines.end());

    const QByteArray target = qgetenv("QALO_SCREENSHOT_ZELK");
    if (!target.isEmpty()) {
        QApplication::processEvents();
        w.frame->grab().toImage().save(QString::fromUtf8(target) + "-shares.png");
    }
}

// Entering an edit of the further settings marks the mix modified; leaving it takes the text:
// the designation into the title, the remark as three lines, the header texts; the print
// options as "1"/"0".
TEST(ZelkWindow, FurtherSettingsAreTakenWhenAnEditIsLeft)
{
    Window w;
    CSonstigesPage* page = w.View()->SettingsPage();
    EXPECT_EQ(page->TowerEdit()->text().toStdString(), "0.063 0.25 0.5 1 2 4 8 16 31.5 45");
    EXPECT_FALSE(w.session.IsModified());
    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(page->Designation(), &in);
    EXPECT_TRUE(w.session.IsModified()) << "entering the designation without a change";

    page->Designation()->setText("Frostschutz Süd");
    QApplication::sendEvent(page->Designation(), &out);
    EXPECT_EQ(w.session.Mix().designation, "Frostschutz Süd");
    EXPECT_NE(w.frame->windowTitle().indexOf("Frostschutz Süd"), -1);

    page->Remark()->setPlainText("  eins \nzwei\ndrei\nvier");
    QApplication::sendEvent(page->Remark(), &out);
    EXPECT_EQ(w.session.Mix().remark, "eins{{{CRLF}}}zwei{{{CRLF}}}drei");
    EXPECT_EQ(page->Remark()->toPlainText().toStdString(), "eins\nzwei\ndrei");

    auto* right = qobject_cast<QLineEdit*>(ControlIds::Find(page, 1013));
    right->setText("Labor Nord");
    QApplication::sendEvent(right, &out);
    EXPECT_EQ(w.session.Mix().headerRight, "Labor Nord");
    EXPECT_EQ(w.session.Mix().headerLeft, "Zelkungsempfehlung");

    page->Option(0)->click();
    EXPECT_EQ(w.session.Mix().printAllCurves, "1");
    EXPECT_EQ(w.session.Mix().printMaterialTable, "1");
    page->Option(3)->click();
    page->Option(3)->click();
    EXPECT_EQ(w.session.Mix().printLogo, "0");

    // A save takes what an edit still holds, though it never lost the focus.
    page->Designation()->setText("Frostschutz West");
    w.View()->AskDesignation = [](QString& designation) {
        EXPECT_EQ(designation.toStdString(), "Frostschutz West");
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(w.View()->OnFileSave());
    CZelkSession reopened;
    reopened.Open(w.session.Path().string(), kTower);
    EXPECT_EQ(reopened.Mix().designation, "Frostschutz West");
    EXPECT_EQ(reopened.Mix().remark, "eins{{{CRLF}}}zwei{{{CRLF}}}drei");

    const QByteArray target = qgetenv("QALO_SCREENSHOT_ZELK");
    if (!target.isEmpty()) {
        w.View()->Tabs()->setCurrentWidget(page);
        QApplication::processEvents();
        w.frame->grab().toImage().save(QString::fromUtf8(target) + "-settings.png");
    }
}

// The remark takes from the clipboard what the mix file keeps: nothing from a clipboard without
// data, no fourth line, and "?" for what code page 1252 cannot hold.
TEST(ZelkWindow, RemarkTakesWhatTheMixFileKeeps)
{
    Window w;
    CSonstigesPage* page = w.View()->SettingsPage();
    QPlainTextEdit* remark = page->Remark();
    remark->clear();
    remark->setFocus();
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(remark, &paste);
    EXPECT_EQ(remark->toPlainText(), QString());

    // The file's line break typed as text would come back as a line break.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("eins \xF0\x9F\x98\x80\nzwei {{{CRLF}}}\ndrei\nvier"));
    QApplication::sendEvent(remark, &paste);
    EXPECT_EQ(remark->toPlainText(), QStringLiteral("eins ?\nzwei {{{CRLF}}\ndrei"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(remark, &out);
    EXPECT_EQ(w.session.Mix().remark, "eins ?{{{CRLF}}}zwei {{{CRLF}}{{{CRLF}}}drei");
}

// A chosen tower counts at once but is no change of the mix: the workstation's profile takes
// it only with the next successful save. Cancel changes nothing; no tower leaves no mixture.
TEST(ZelkWindow, TargetTowerReachesTheProfileOnlyWithASave)
{
    UiTestApp app;
    Window w;
    CSonstigesPage* page = w.View()->SettingsPage();
    ASSERT_EQ(w.session.Mixture().Points().size(), 10u);
    page->ChooseTower = [](std::string& tower) {
        tower = "31.5;16.0;8.0;4.0;2.0";
        return true;
    };
    page->ChangeTower()->click();
    EXPECT_EQ(page->TowerEdit()->text().toStdString(), "2.0 4.0 8.0 16.0 31.5");
    EXPECT_EQ(w.session.Mixture().Points().size(), 5u) << "recomputed at once";
    EXPECT_FALSE(w.session.IsModified());
    EXPECT_EQ(app.App().GetProfileString("Zielturm", "default", "keiner"), "keiner");

    page->ChooseTower = [](std::string& tower) {
        tower = "8.0";
        return false;
    };
    page->ChangeTower()->click();
    EXPECT_EQ(w.session.Mix().tower, "31.5;16.0;8.0;4.0;2.0");

    w.View()->AskDesignation = [](QString&) { return int(QDialog::Accepted); };
    ASSERT_TRUE(w.View()->OnFileSave());
    EXPECT_EQ(app.App().GetProfileString("Zielturm", "default", "keiner"), "31.5;16.0;8.0;4.0;2.0");

    // OK without a selected tower: an empty tower, no mixture points, and the single sieve
    // above 2 mm reads 100.
    page->ChooseTower = [](std::string& tower) {
        tower.clear();
        return true;
    };
    page->ChangeTower()->click();
    EXPECT_EQ(page->TowerEdit()->text().toStdString(), "");
    EXPECT_TRUE(w.session.Mixture().Points().empty());
    ASSERT_FALSE(w.session.Mixture().Rows().empty());
    for (const MixEvaluationRow& row : w.session.Mixture().Rows()) {
        if (ParseDouble(row.sieve) > 2.0)
            EXPECT_EQ(row.value, "100.0") << row.sieve;
        else
            EXPECT_EQ(row.value, "") << row.sieve;
    }
}

// The report as a PDF: one page with the header, the tables and the materials; a target that
// cannot be written is reported, not passed over.
TEST(ZelkWindow, PrintedReport)
{
    Window w;
    for (int id : {57607, 57609, 57606})
        EXPECT_NE(CommandIds::Find(w.frame->menuBar(), id), nullptr) << id;
    EXPECT_EQ(CommandIds::Get(w.frame->actions().value(0)), 57608) << "printing without the dialog";

    RecordingMessageBox messages;
    const auto pdf = w.data / "mix.pdf";
    ASSERT_TRUE(w.View()->PrintToPdf(pdf.string()));
    EXPECT_EQ(pdf_text::PageCount(pdf_text::Shell("pdfinfo '" + pdf.string() + "'")), 1);
    const std::vector<std::string> pages = pdf_text::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"Zelkungsempfehlung", "unbenannt", "31.01.2025", "Frostschutz KTS 0/32",
                             "Sand 0/2 (Brechkorn)", "30.0", "Feinanteil:", "TL SoB-StB", "Kieswerk Nord, Labor",
                             "Probemischung", "\xE2\x89\xA5", "\xE2\x89\xA4", "Unterschrift", kProductVersion})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
    EXPECT_TRUE(messages.Calls().empty());

    const QByteArray target = qgetenv("QALO_SCREENSHOT_ZELK");
    if (!target.isEmpty())
        std::filesystem::copy_file(pdf, target.toStdString() + "-report.pdf",
                                   std::filesystem::copy_options::overwrite_existing);

    EXPECT_FALSE(w.View()->PrintToPdf((w.data / "missing" / "folder" / "mix.pdf").string()));
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_NE(messages.Calls()[0].text.find("Der Bericht kann nicht gedruckt werden:"), std::string::npos);
}

// Printed in English, whose heads are longer, the report's words keep clear of each other: none
// over another, each head a word of its own, none running into its neighbour on a line.
TEST(ZelkWindow, PrintedReportInEnglishKeepsItsWordsApart)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    Window w;
    RecordingMessageBox messages;
    const auto pdf = w.data / "mix-en.pdf";
    ASSERT_TRUE(w.View()->PrintToPdf(pdf.string()));
    const std::vector<pdf_sheets::Sheet> sheets = pdf_sheets::ReadSheets(pdf);
    ASSERT_EQ(sheets.size(), 1u);
    // Heads set closer than a blank read back as one word ("[%]Required").
    for (const char* head : {" Sieve size [mm] ", " Actual [%] ", " Required [%] ", " met "})
        EXPECT_NE((" " + sheets[0].text).find(head), std::string::npos) << head << "in: " << sheets[0].text;
    const std::vector<pdf_sheets::Word>& words = sheets[0].words;
    for (std::size_t a = 0; a < words.size(); ++a) {
        for (std::size_t b = a + 1; b < words.size(); ++b) {
            EXPECT_FALSE(pdf_sheets::Overlap(words[a], words[b]))
                << pdf_sheets::Describe(words[a]) << " over " << pdf_sheets::Describe(words[b]);
            EXPECT_FALSE(pdf_sheets::RunTogether(words[a], words[b]))
                << pdf_sheets::Describe(words[a]) << " against " << pdf_sheets::Describe(words[b]);
        }
    }
}

TEST(ZelkWindow, ClosingKeepsThePlacementInItsSection)
{
    UiTestApp app;
    Window w;
    w.View()->AskDesignation = [](QString&) { return int(CNeuesGezelkDlg::kDontSave); };
    w.frame->setGeometry(40, 50, 1000, 900);
    const QRect shown = w.frame->geometry();
    ASSERT_TRUE(w.frame->close());
    EXPECT_EQ(app.App().GetProfileInt("LayoutZelk", "x1", -1), shown.left());
    EXPECT_EQ(app.App().GetProfileInt("LayoutZelk", "y2", -1), shown.top() + shown.height());
}

// "Nicht speichern" in the designation dialog only where there is something to leave unsaved:
// on closing, not on a save.
TEST(ZelkWindow, TheDesignationDialogOffersNotSavingOnlyOnClosing)
{
    Window w;
    CZelkView* view = w.View();
    const std::function<int(QString&)> real = view->AskDesignation;
    std::vector<QStringList> offered;
    view->AskDesignation = [&](QString& designation) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CNeuesGezelkDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QStringList texts;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                texts << button->text();
            offered.push_back(texts);
            dialog->reject();
        });
        return real(designation);
    };
    EXPECT_FALSE(view->OnFileSave());
    EXPECT_FALSE(view->CanClose());
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_FALSE(offered[0].contains("N&icht speichern")) << offered[0].join("|").toStdString();
    EXPECT_TRUE(offered[1].contains("N&icht speichern")) << offered[1].join("|").toStdString();
}

// The name and heading a German main program wrote show in an English window's words, in the
// edits and in the designation dialog; taken back unchanged, the file keeps the German words,
// and the unchanged mix closes without a question.
TEST(ZelkWindow, ProgramWordsShowInEnglishAndStayGermanInTheFile)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    RecordingMessageBox messages;
    Window w;
    CZelkView* view = w.View();
    CSonstigesPage* page = view->SettingsPage();
    auto* heading = qobject_cast<QLineEdit*>(ControlIds::Find(page, 1021));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(page->Designation()->text().toStdString(), "unnamed");
    EXPECT_EQ(heading->text().toStdString(), "Mix recommendation");
    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    for (QLineEdit* edit : {page->Designation(), heading}) {
        QApplication::sendEvent(edit, &in);
        QApplication::sendEvent(edit, &out);
    }
    EXPECT_EQ(w.session.Mix().designation, "unbenannt");
    EXPECT_EQ(w.session.Mix().headerLeft, "Zelkungsempfehlung");

    const std::function<int(QString&)> real = view->AskDesignation;
    std::string offered;
    view->AskDesignation = [&](QString& designation) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CNeuesGezelkDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered = dialog->Edit()->text().toStdString();
            dialog->accept();
        });
        return real(designation);
    };
    ASSERT_TRUE(view->OnFileSave());
    EXPECT_EQ(offered, "unnamed");
    std::string file;
    ASSERT_TRUE(FileIo::ReadAll(w.session.Path(), file));
    for (const char* line : {"BEZEICHNUNG=[unbenannt]\r\n", "KOPFTEXT_LINKS=[Zelkungsempfehlung]\r\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << file;
    EXPECT_EQ(page->Designation()->text().toStdString(), "unnamed");
    EXPECT_TRUE(view->CanClose());
    EXPECT_TRUE(messages.Calls().empty()) << messages.Calls()[0].text;
}

// The shipped English file covers the mix design's window, its five pages, its menu and every
// dialog it can show: each shown once in German and once in English, no English text stays German
// or shows "#" + German, and the file gains no entry.
TEST(ZelkWindow, ShippedEnglishFileCoversTheWindows)
{
    RecordingMessageBox messages;
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownTextsCheck check(shipped);
    // Each window's Alt letters and Tab order, in both languages too.
    MnemonicCheck letters;
    // Every key with every modifier on each kind of input, once a window.
    KeyTableCheck keys;
    TabOrderCheck tabs;
    // Ctrl+Tab from every kind of input of each page.
    PageKeysCheck pages;
    check.AlsoTake(letters);
    check.AlsoTake(tabs);
    check.AlsoTake(pages);
    check.CheckUnitsAndDecimals();
    check.AllowData(MixFile());
    // Every word shown is in the window's language; the built-in definitions' words are the
    // program's, stored or not.
    ShownWordCheck words(shipped);
    ShownWordsInWindows wordsShown(words);
    check.AlsoTake(wordsShown);
    // Last: the keys move the keyboard, which the other checks read as the window opens.
    check.AlsoTake(keys);
    AddBuiltInProgramWords(words);
    words.AllowData(Cp1252ToUtf8(MixFile()) + "|Brechkornturm|Letter / ANSI A|Legal|1-10|11-20");
    // The names of the coefficients of curvature and permeability.
    for (const char* word : {"Cc", "Hazen"})
        words.AllowNeutral(word);
    // The mix's name and heading as a German main program wrote them.
    words.ProgramWordOfId(kTextUnnamed);
    words.ProgramWordOfId(kTextMixRecommendation);
    check.Allow(QStringLiteral("1-10"));
    check.Allow(QStringLiteral("11-20"));
    // The paper names of the page set-up.
    check.Allow(QStringLiteral("Letter / ANSI A"));
    check.Allow(QStringLiteral("Legal"));
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        LanguageTestFolder language;
        std::filesystem::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        const std::string before = language.Read("en");
        {
            // On the sample data folder, so that the requirement list holds its definitions.
            TestFolder data("zelk-en");
            CopySampleData(data.Path());
            std::string catalogue;
            ASSERT_TRUE(FileIo::ReadAll(data / "pordex" / "material_def.dat", catalogue));
            check.AllowData(Cp1252ToUtf8(catalogue));
            for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
                std::string bytes;
                if (entry.is_regular_file() && FileIo::ReadAll(entry.path(), bytes))
                    words.AllowData(Cp1252ToUtf8(bytes));
            }
            words.AllowData(data.Path().string());
            // The built-in definitions' names ("31,5/63 Gleisschotter") are names as well.
            for (const std::string& line : BuiltInMaterialLines(true))
                check.AllowData(line);
            check.AllowData(data.Path().string());
            TestFolder::Put(data / "zelk" / "tmp.qlm", MixFile());
            CZelkSession session;
            session.Open((data / "zelk" / "tmp.qlm").string(), kTower);
            session.ResolveTargetCurves(data.Path());
            CMainFrame frame(new CZelkView(session, data.Path(), data.Path(), true));
            frame.resize(1150, 860);
            frame.show();
            QApplication::processEvents();
            if (!Language().IsGerman()) {
                EXPECT_EQ(frame.menuBar()->actions()[0]->text(), QStringLiteral("&File"));
            }
            check.Take("main window", &frame);

            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            std::vector<std::pair<std::string, std::unique_ptr<QDialog>>> dialogs;
            const auto add = [&](const char* name, QDialog* dialog) { dialogs.emplace_back(name, dialog); };
            add("designation on saving", new CNeuesGezelkDlg(QStringLiteral("unbenannt"), false));
            add("designation on closing", new CNeuesGezelkDlg(QStringLiteral("unbenannt"), true));
            add("tower choice", new CSiebturmAuswahlDlg(data.Path()));
            auto* editor = new CSiebturmEditorDlg(data.Path());
            editor->ShowName(true);
            editor->SetName("Brechkornturm");
            editor->SetSieves(kTower);
            add("tower editor", editor);
            add("individual sieves", new CIndiSiebEditorDlg("[31.5;0][8.0;0]"));
            add("new sieve", new CNeuesSiebDlg);
            add("page setup", new CPageSetupDlg(printer));
            check.TakeEach(dialogs);
            frame.View()->AskDesignation = [](QString&) { return int(CNeuesGezelkDlg::kDontSave); };
            frame.close();
        }
        const std::string changes = language.ChangesSince(before);
        EXPECT_TRUE(changes.empty()) << changes;
    }
    EXPECT_EQ(check.EnglishWindows(), check.GermanWindows());
    const std::string faults = check.Faults();
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_TRUE(letters.Faults().empty()) << "Alt letters shared:\n" << letters.Faults();
    EXPECT_GT(keys.Inputs(), 0);
    EXPECT_TRUE(keys.Faults().empty()) << "Keys:\n" << keys.Faults();
    EXPECT_TRUE(tabs.Faults().empty()) << "Tab order:\n" << tabs.Faults();
    EXPECT_GT(pages.TabWidgets(), 0);
    EXPECT_TRUE(pages.Faults().empty()) << "Pages by Ctrl+Tab:\n" << pages.Faults();
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}

// A price still being typed is saved however the save is reached: Ctrl+S in the field, the menu
// opened with the mouse (its press takes the focus from the field first), Alt and the letters,
// and Ctrl+S after a lone Alt.
TEST(ZelkWindow, APriceStillBeingTypedIsSavedEveryWay)
{
    const std::pair<const char*, std::function<void(CMainFrame&, QLineEdit*)>> ways[] = {
        {"Ctrl+S", [](CMainFrame&, QLineEdit* price) { QTest::keyClick(price, Qt::Key_S, Qt::ControlModifier); }},
        {"menu by mouse",
         [](CMainFrame& frame, QLineEdit*) {
             MenuItemByMouse(frame.menuBar(), CommandIds::Find(frame.menuBar(), 57603));
         }},
        {"Alt+D P", [](CMainFrame&, QLineEdit* price) { MenuByKeys(price, Qt::Key_D, Qt::Key_P); }},
        {"lone Alt, Ctrl+S",
         [](CMainFrame& frame, QLineEdit* price) {
             LoneAlt(price);
             QTest::keyClick(frame.menuBar(), Qt::Key_S, Qt::ControlModifier);
         }},
    };
    for (const auto& [name, save] : ways) {
        SCOPED_TRACE(name);
        UiTestApp app;
        RecordingMessageBox messages;
        Window w;
        w.View()->AskDesignation = [](QString&) { return int(QDialog::Accepted); };
        w.frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.frame.get(), hang::kLimitMs));
        QLineEdit* price = w.View()->SharePage(0)->PriceEdit(1);
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, QStringLiteral("7,5"));
        save(*w.frame, price);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.session.IsModified(); }, hang::kLimitMs)) << "not saved";
        EXPECT_EQ(w.session.Mix().materials[1].price, "7.50");
        // The mix goes to a file of its own, named after it.
        int written = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(w.data.Path())) {
            std::string file;
            if (entry.path().extension() == ".qlm" && FileIo::ReadAll(entry.path(), file)
                && file.find("][7.50|") != std::string::npos)
                ++written;
        }
        EXPECT_EQ(written, 1);
        EXPECT_TRUE(messages.Calls().empty());
    }
}

// A price that is no number is refused with one message, as every number field refuses it, and
// the price stays: however the field is left, and whatever command the slip was typed for (the
// next page, saving). An emptied field clears the price; a number is taken.
TEST(ZelkWindow, APriceThatIsNoNumberIsRefusedAndTheSlipStopsItsCommand)
{
    const std::pair<const char*, std::function<void(CMainFrame&, QLineEdit*)>> ways[] = {
        {"Return", [](CMainFrame&, QLineEdit* price) { QTest::keyClick(price, Qt::Key_Return); }},
        {"Tab", [](CMainFrame&, QLineEdit* price) { QTest::keyClick(price, Qt::Key_Tab); }},
        {"Ctrl+Tab", [](CMainFrame&, QLineEdit* price) { QTest::keyClick(price, Qt::Key_Tab, Qt::ControlModifier); }},
        {"the 11-20 tab by mouse",
         [](CMainFrame& frame, QLineEdit*) {
             QTabBar* bar = frame.View()->Tabs()->tabBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         }},
        {"Ctrl+S", [](CMainFrame&, QLineEdit* price) { QTest::keyClick(price, Qt::Key_S, Qt::ControlModifier); }},
    };
    const struct
    {
        const char* typed;
        const char* stored; // nullptr: refused, the price kept
    } entries[] = {{"abc", nullptr},   {"12abc", nullptr}, {"1,2,3", nullptr},
                   {"1e999", nullptr}, {"", ""},           {"7,5", "7.50"}};
    for (const auto& [name, leave] : ways) {
        for (const auto& entry : entries) {
            SCOPED_TRACE(std::string(name) + ", typed \"" + entry.typed + "\"");
            UiTestApp app;
            RecordingMessageBox messages;
            Window w;
            int asked = 0;
            w.View()->AskDesignation = [&asked](QString&) {
                ++asked;
                return int(QDialog::Accepted);
            };
            w.frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.frame.get(), hang::kLimitMs));
            QLineEdit* price = w.View()->SharePage(0)->PriceEdit(1);
            price->setFocus();
            price->selectAll();
            QTest::keyClicks(price, QString::fromLatin1(entry.typed));
            if (!*entry.typed)
                QTest::keyClick(price, Qt::Key_Delete);
            leave(*w.frame, price);
            QTest::qWait(50);
            if (!entry.stored) {
                EXPECT_EQ(messages.Calls().size(), 1u);
                for (const auto& call : messages.Calls())
                    EXPECT_NE(call.text.find(std::string("\"") + entry.typed + "\""), std::string::npos) << call.text;
                EXPECT_EQ(w.session.Mix().materials[1].price, "18.00");
                EXPECT_EQ(price->text(), QStringLiteral("18.00"));
                EXPECT_EQ(w.View()->Tabs()->currentIndex(), 0) << "the page changed";
                EXPECT_EQ(asked, 0) << "the save went ahead";
            } else {
                EXPECT_TRUE(messages.Calls().empty());
                EXPECT_EQ(w.session.Mix().materials[1].price, entry.stored);
            }
            messages.Script({MsgResult::No});
        }
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the pages from every page, whatever field, list,
// slider or grid of it has the keyboard, and the keyboard goes along to a field shown.
TEST(ZelkWindow, CtrlTabStepsThePagesWhateverHasTheFocus)
{
    Window w;
    QApplication::setActiveWindow(w.frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.frame.get()));
    QTabWidget* tabs = w.View()->Tabs();
    const int count = tabs->count();
    for (int page = 0; page < count; ++page) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        std::vector<QWidget*> holders{tabs->tabBar()};
        for (QWidget* child : tabs->widget(page)->findChildren<QWidget*>()) {
            if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
                holders.push_back(child);
        }
        for (QWidget* holder : holders) {
            SCOPED_TRACE("page " + std::to_string(page) + ", " + holder->metaObject()->className() + " "
                         + holder->objectName().toStdString());
            tabs->setCurrentIndex(page);
            holder->setFocus(Qt::OtherFocusReason);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(tabs->currentIndex(), (page + 1) % count);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_TRUE(QApplication::focusWidget()->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(tabs->currentIndex(), page);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(tabs->currentIndex(), (page + count - 1) % count);
        }
    }
}

// The window over the mixes a main program hands over from sample records of railway ballast
// and of a grain class, each designed for every built-in requirement the list offers of the
// railway ballast and grain kinds, in German and in English: every word the window shows (title,
// material rows, requirement list, evaluation rows) is in its language.
TEST(ZelkWindow, HandedOverMixesShowInTheWindowsLanguage)
{
    RecordingMessageBox messages;
    const std::filesystem::path shipped = SourceRoot() / "lang" / "QaloLang-en.txt";
    ShownWordCheck words(shipped);
    ShownWordsInWindows shown(words);
    AddBuiltInProgramWords(words);
    words.ProgramWordOfId(kTextUnnamed);
    words.ProgramWordOfId(kTextMixRecommendation);
    for (const char* word : {"Cc", "Hazen"})
        words.AllowNeutral(word);
    std::vector<CVersuch> records;
    ASSERT_TRUE(LoadTestDatabase(records, SampleDataFolder()));
    std::map<std::string, std::vector<const CVersuch*>> mixes;
    for (const CVersuch& r : records) {
        const std::string kind = r.GetFieldPart(Fld::ListTexts, ListCol::MaterialKind);
        if ((kind == "Gleisschotter" || kind == "Brechkorn") && mixes[kind].size() < 3)
            mixes[kind].push_back(&r);
    }
    ASSERT_EQ(mixes.size(), 2u);
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        LanguageTestFolder language;
        std::filesystem::copy_file(shipped, language.FileOf("en"));
        Language().LanguageCode = code;
        TestFolder data("zelk-handed-over-window");
        CopySampleData(data.Path());
        std::filesystem::create_directories(data / "zelk");
        for (const auto& [kind, handedOver] : mixes) {
            int skipped = 0;
            ASSERT_TRUE(CMixFileExport::Write(data.Path(), CMixFileExport::Lines(handedOver, 0, skipped)));
            CZelkSession session;
            ASSERT_EQ(session.Open(CMixFileExport::PathIn(data.Path()).string(), kTower), "");
            CMainFrame frame(new CZelkView(session, data.Path(), data.Path(), false));
            frame.resize(1150, 860);
            frame.show();
            QApplication::processEvents();
            words.ForgetData();
            for (const char* file : {"pordex/material_def.dat", "zelk/tmp.qlm"}) {
                std::string bytes;
                ASSERT_TRUE(FileIo::ReadAll(data / file, bytes));
                words.AllowData(Cp1252ToUtf8(bytes));
            }
            words.AllowData(data.Path().string());
            QListWidget* list = frame.View()->RequirementPage()->List();
            int chosen = 0;
            for (int row = 0; row < list->count(); ++row) {
                const std::string entry = list->item(row)->text().toStdString();
                if (entry.find("31") == std::string::npos && entry.find("KG1") == std::string::npos)
                    continue;
                list->setCurrentRow(row);
                QApplication::processEvents();
                ++chosen;
                shown.Take(std::string(code) + " " + kind + " mix, " + entry + ":", &frame);
            }
            EXPECT_GT(chosen, 2);
            frame.View()->AskDesignation = [](QString&) { return int(CNeuesGezelkDlg::kDontSave); };
            frame.close();
        }
    }
    EXPECT_EQ(words.Faults(), "") << "texts not in the window's language";
}
