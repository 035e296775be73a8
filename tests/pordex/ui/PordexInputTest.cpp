// pordex's names show what the catalogue stores: foreign characters and the characters its
// rows cannot hold appear as they will be written, and a typed sieve name keeps its case.
#include "tests/support/RecordingMessageBox.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "pordex/DefinitionValues.h"
#include "pordex/PordexSession.h"
#include "pordex/ui/MaterialDefinitionDlg.h"
#include "pordex/ui/SiebanforderungDlg.h"
#include "tests/support/SampleData.h"
#include "tests/support/TestFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Paste(QWidget* target, const QString& text)
{
    QApplication::clipboard()->setText(text);
    target->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(target, &press);
}

void Type(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

QPushButton* ButtonOf(QWidget* window, int id)
{
    return qobject_cast<QPushButton*>(ControlIds::Find(window, id));
}

TEST(PordexInput, NamesShowWhatTheCatalogueStores)
{
    TestFolder dir("pordex-input");
    CopySampleData(dir.Path());
    PordexSession session;
    std::string caption, error;
    ASSERT_TRUE(session.Load(dir.Path(), caption, error)) << error;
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
    requirement.Set("8.0|90-99_|Kornscheide|1|0|1||||0", "0.063 2.0 8.0 16.0", "");
    QString shownSieve;
    QTimer::singleShot(0, [&] {
        auto* name = qobject_cast<QComboBox*>(ControlIds::Find(&requirement, 1031));
        ASSERT_NE(name, nullptr);
        name->addItem(QStringLiteral("D"));
        name->lineEdit()->clear();
        name->lineEdit()->setFocus();
        QKeyEvent d(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        QApplication::sendEvent(name->lineEdit(), &d);
        // Enter confirms what was typed, as OK reads it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(name->lineEdit(), &enter);
        shownSieve = name->currentText();
        if (requirement.isVisible())
            requirement.reject();
    });
    requirement.DoModal();
    EXPECT_EQ(shownSieve, QStringLiteral("d"));
}

} // namespace
