// Qt's own dialogs in the user's language, and the page set-up for a printer that Qt's own
// page set-up dialog cannot serve (output to PDF when the system has no printer).
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/PageSetupDlg.h"
#include "common/ui/QtTranslations.h"
#include "tests/support/UiTestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString CancelText()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("qalo"), QStringLiteral("?"),
                    QMessageBox::Retry | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

} // namespace

TEST(QtTranslations, QtsOwnButtonsSpeakTheLanguageChosen)
{
    EXPECT_TRUE(QtTranslations::Apply(""));
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen")); // German without a code
    EXPECT_TRUE(QtTranslations::Apply("en"));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    EXPECT_TRUE(QtTranslations::Apply("de"));
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen"));
    // A language Qt has no translation for: Qt's English, never the German left over.
    EXPECT_FALSE(QtTranslations::Apply("qq"));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    QtTranslations::Apply("en"); // as the other tests expect Qt
}

TEST(PageSetupDlg, SetsPaperOrientationAndMarginsOfAPdfPrinter)
{
    UiTestApp app;
    app.SetPermission(false, false); // the view-only program sets up its pages too
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));

    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        QTimer::singleShot(0, [confirm] {
            auto* dialog = qobject_cast<CPageSetupDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Seite einrichten"));
            auto* paper = qobject_cast<QComboBox*>(ControlIds::Find(dialog, CPageSetupDlg::IdPaper));
            ASSERT_NE(paper, nullptr);
            EXPECT_EQ(paper->currentData().toInt(), static_cast<int>(QPageSize::A4));
            paper->setCurrentIndex(paper->findData(static_cast<int>(QPageSize::A5)));
            qobject_cast<QRadioButton*>(ControlIds::Find(dialog, CPageSetupDlg::IdLandscape))->setChecked(true);
            qobject_cast<QDoubleSpinBox*>(ControlIds::Find(dialog, CPageSetupDlg::IdLeft))->setValue(25);
            if (const char* file = std::getenv("QALO_PAGE_SETUP_PICTURE"))
                dialog->grab().toImage().save(QString::fromUtf8(file));
            auto* button = qobject_cast<QPushButton*>(ControlIds::Find(dialog, confirm ? IDOK : IDCANCEL));
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isEnabled());
            button->click();
        });
        EXPECT_EQ(CPageSetupDlg::Run(printer, nullptr), confirm);
        const QPageLayout layout = printer.pageLayout();
        EXPECT_EQ(layout.pageSize().id(), confirm ? QPageSize::A5 : QPageSize::A4);
        EXPECT_EQ(layout.orientation(), confirm ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_DOUBLE_EQ(layout.margins(QPageLayout::Millimeter).left(), confirm ? 25.0 : 10.0);
        EXPECT_DOUBLE_EQ(layout.margins(QPageLayout::Millimeter).top(), 10.0);
    }
}
