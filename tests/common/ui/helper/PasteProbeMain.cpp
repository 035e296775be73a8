// Pastes into each kind of text input of a dialog on the X display of its environment: first
// from the clipboard as a fresh display has it (no program owns it), then from text this
// program put there. Prints what each input shows after each paste.
#include "common/ui/QlDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

// Keeps the event loop turning for at least 200 ms, since clipboard data on X11 arrives through
// events and a single pass could return before it is there.
void Settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Sends both paste shortcuts straight to the widget, so no window manager or real keyboard focus
// is needed. Nothing is cleared in between: an input that honours both shortcuts ends up with the
// text twice.
void PasteKeys(QWidget* target)
{
    target->setFocus();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
        Settle();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    CqlDialog dialog(9001);
    auto* layout = new QVBoxLayout(&dialog);
    auto* line = new QLineEdit(&dialog);
    auto* plain = new QPlainTextEdit(&dialog);
    auto* rich = new QTextEdit(&dialog);
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    for (QWidget* w : {static_cast<QWidget*>(line), static_cast<QWidget*>(plain), static_cast<QWidget*>(rich),
                       static_cast<QWidget*>(combo)})
        layout->addWidget(w);
    dialog.show();
    Settle();

    struct Input
    {
        const char* kind;
        QWidget* target;
        // A callable for each input, because the widget classes name their text getters
        // differently.
        std::function<QString()> text;
    };
    const Input inputs[] = {{"line", line, [&] { return line->text(); }},
                            {"plain", plain, [&] { return plain->toPlainText(); }},
                            {"rich", rich, [&] { return rich->toPlainText(); }},
                            {"combo", combo, [&] { return combo->currentText(); }}};
    // This round has to come before setText below, which makes this program the clipboard owner
    // and ends the unowned state being probed.
    QString empty[4];
    for (int i = 0; i < 4; ++i) {
        PasteKeys(inputs[i].target);
        empty[i] = inputs[i].text();
    }
    // The last character is ő, encoded as two UTF-8 bytes and outside Latin-1, so a lossy
    // conversion on the way would show in the output.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("8/16 \xC5\x91"));
    Settle();
    for (int i = 0; i < 4; ++i) {
        PasteKeys(inputs[i].target);
        std::printf("%s empty=[%s] text=[%s]\n", inputs[i].kind, empty[i].toUtf8().constData(),
                    inputs[i].text().toUtf8().constData());
    }
    std::fflush(stdout);
    return 0;
}
