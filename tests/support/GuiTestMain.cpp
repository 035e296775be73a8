// Entry point of the offscreen GUI test executables: one QApplication for all tests.
#include "common/ui/ContextMenuKey.h"
#include "common/ui/MnemonicLetters.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // What every program's application installs: keys and letters that reach every window.
    ContextMenuKey::Install();
    MnemonicLetters::Install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
