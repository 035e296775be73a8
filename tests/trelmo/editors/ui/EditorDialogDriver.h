#pragma once

// Drives an editor dialog offscreen as a user does: types into an input and leaves it, presses
// OK, runs the dialog modally, and saves a picture of it when QALO_EDITOR_PICTURES names a
// folder (QALO_EDITOR_PICTURES_LANGUAGE=en: as an English user sees it, from the shipped language
// file, the picture's name ending in "-en").
#include "common/ui/ControlIds.h"
#include "common/ui/QlDialog.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "tests/support/UiTestApp.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

inline QLineEdit* Edit(QWidget* dialog, int id)
{
    return qobject_cast<QLineEdit*>(ControlIds::Find(dialog, id));
}

inline QPushButton* Button(QWidget* dialog, int id)
{
    return qobject_cast<QPushButton*>(ControlIds::Find(dialog, id));
}

inline QString Text(QWidget* dialog, int id)
{
    QLineEdit* edit = Edit(dialog, id);
    return edit ? edit->text() : QStringLiteral("<no edit %1>").arg(id);
}

// Types into an input and leaves it, as Tab would.
inline void TypeAndLeave(QWidget* dialog, int id, const QString& text)
{
    QLineEdit* edit = Edit(dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

inline void TypeAndLeave(QWidget* dialog, int id, const char* text)
{
    TypeAndLeave(dialog, id, QString::fromUtf8(text));
}

// Types into an input as the keyboard does (the edit counts as changed by hand), and leaves
// it when `leave` is set.
inline void KeyIn(QWidget* dialog, int id, const char* text, bool leave = true)
{
    QLineEdit* edit = Edit(dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->selectAll();
    edit->insert(QString::fromUtf8(text));
    ASSERT_TRUE(edit->isModified());
    if (leave) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }
}

inline void ClickOk(QWidget* dialog)
{
    Button(dialog, IDOK)->click();
}

// Runs the dialog modally; `act` runs once it is shown, then the dialog is closed by the
// act or cancelled. Returns IDOK or IDCANCEL.
inline int RunModal(CqlDialog& dialog, const std::function<void()>& act)
{
    QTimer::singleShot(0, &dialog, [&] {
        act();
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.DoModal();
}

inline void SavePicture(QWidget& dialog, const char* name)
{
    const char* folder = std::getenv("QALO_EDITOR_PICTURES");
    if (!folder || !*folder)
        return;
    QString file = QString::fromUtf8(name);
    if (const char* code = std::getenv("QALO_EDITOR_PICTURES_LANGUAGE"); code && *code && std::string(code) != "de")
        file.insert(file.lastIndexOf(QLatin1Char('.')), QLatin1Char('-') + QString::fromUtf8(code));
    dialog.adjustSize();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(QString::fromUtf8(folder) + "/" + file));
}

// The editors of the plant edition, where the test part may be edited.
class EditorDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.SetPermission(true, true);
        const char* code = std::getenv("QALO_EDITOR_PICTURES_LANGUAGE");
        if (std::getenv("QALO_EDITOR_PICTURES") && code && *code && std::string(code) != "de") {
            m_language = std::make_unique<LanguageTestFolder>();
            const std::string file = std::string("QaloLang-") + code + ".txt";
            std::filesystem::copy_file(SourceRoot() / "lang" / file, m_language->FileOf(code));
            Language().LanguageCode = code;
        }
    }
    UiTestApp m_app;
    std::unique_ptr<LanguageTestFolder> m_language;
};
