// The basic data show what the record keeps: pasted into each text field, foreign characters,
// the record's separators, too long texts and too many lines appear as they will be stored,
// and OK stores exactly what was shown.
#include "common/platform/Cp1252.h"
#include "common/ui/ControlIds.h"
#include "tests/trelmo/editors/EditorRecords.h"
#include "tests/trelmo/editors/ui/EditorDialogDriver.h"
#include "trelmo/editors/GrunddatenModel.h"
#include "trelmo/editors/ui/GrunddatenDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class BasicDataInputTest : public EditorDialogTest
{
};

// Where the keys go and what the field shows.
QWidget* Target(QWidget* dialog, int id)
{
    QWidget* control = ControlIds::Find(dialog, id);
    // An editable combo box takes its typing in an inner line edit, so focus and keys have to go
    // there.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return control;
}

QString Shown(QWidget* dialog, int id)
{
    QWidget* control = ControlIds::Find(dialog, id);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    // Controls other than combo boxes must be plain text edits here; for anything else the cast
    // gives null and the call would crash.
    return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
}

TEST_F(BasicDataInputTest, EachTextFieldShowsWhatTheRecordStores)
{
    // The en dash exists in cp1252 and stays. U+0151 and the emoji do not and become one ? each,
    // although the emoji takes two units in a QString. The separators ~, | and $ become #.
    const QString foreign = QString::fromUtf8("Kies \xE2\x80\x93 8/16 \xC5\x91 \xF0\x9F\x98\x80 ~|$");
    struct Case
    {
        const char* meaning;
        int id;
        // The part of Fld::Basic in which the record keeps this field.
        int part;
        QString pasted;
        QString shown;
    };
    // The expected limits are 80 characters for place and sampler, 35 for the tester and six lines
    // for the printout remark, whose seventh line is dropped.
    const Case cases[] = {
        {"sampling place: foreign characters and separators", CGrunddatenDlg::IdSamplingPlace, Basic::SamplingPlace,
         foreign, QString::fromUtf8("Kies \xE2\x80\x93 8/16 ? ? ###")},
        {"sampling place: 141 characters, 80 kept", CGrunddatenDlg::IdSamplingPlace, Basic::SamplingPlace,
         QString(141, QLatin1Char('x')), QString(80, QLatin1Char('x'))},
        {"sampled by: 80 characters", CGrunddatenDlg::IdSampledBy, Basic::SampledBy, QString(90, QLatin1Char('y')),
         QString(80, QLatin1Char('y'))},
        {"tested by: 35 characters", CGrunddatenDlg::IdTestedBy, Basic::TestedBy, QString(40, QLatin1Char('z')),
         QString(35, QLatin1Char('z'))},
        {"printout remark: six lines, separators as #", CGrundBase::IdPrintRemark, Basic::PrintRemark,
         QStringLiteral("1|a~\n2$\n3\n4\n5\n6\n7"), QStringLiteral("1#a#\n2#\n3\n4\n5\n6")},
        {"internal remark: foreign characters", CGrundBase::IdInternalRemark, Basic::Remark,
         QString::fromUtf8("Probe \xF0\x9F\x98\x80\nfeucht $"), QStringLiteral("Probe ?\nfeucht #")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        CVersuch record = RecordWithMaterial("");
        GrunddatenModel model;
        model.Load(record);
        CGrunddatenDlg dialog(model);
        QString shown;
        const int result = RunModal(dialog, [&] {
            QApplication::clipboard()->setText(c.pasted);
            QWidget* target = Target(&dialog, c.id);
            target->setFocus();
            // Pasting by Ctrl+V takes the same way as a user's input, which setting the text
            // directly would not. \x16 is the control character that belongs to this key.
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            QApplication::sendEvent(target, &paste);
            // Read before OK, so that the comparison shows what the user saw and not what OK may
            // have made of it.
            shown = Shown(&dialog, c.id);
            Button(&dialog, IDOK)->click();
        });
        ASSERT_EQ(result, IDOK);
        EXPECT_EQ(shown, c.shown);
        // OK only brings the input into the model; the record changes with this call.
        model.Store(record);
        // The record keeps line breaks in an encoded form, so they are decoded before the
        // comparison with the field.
        const std::string stored = GrundBaseModel::DecodeLineBreaks(record.GetFieldPart(Fld::Basic, c.part));
        // What the file holds, cp1252, gives back the same text.
        EXPECT_EQ(Cp1252::ToUtf8(Cp1252::FromUtf8(stored)), stored);
        EXPECT_EQ(QString::fromStdString(stored), shown);
    }
}

} // namespace
