/*
 * Checks the functions that ask the user for a file, a folder or a colour, once with no handler
 * installed and then with a recorder that answers from a script. Constructing a recorder makes it
 * the installed handler, and its destruction puts the earlier one back, so the first test can only
 * hold while no recorder is alive.
 */
#include "common/platform/FileDialogHandler.h"
#include "tests/support/RecordingFileDialog.h"

#include <gtest/gtest.h>

TEST(FileDialogHandler, WithoutHandlerEveryChooserIsCancelled)
{
    ASSERT_EQ(IFileDialogHandler::Installed(), nullptr);
    std::string path = "vorher";
    COLORREF colour = MakeColorref(1, 2, 3);
    // The path and the colour are both input and output, so a cancelled chooser must leave the
    // caller's value as it was.
    EXPECT_FALSE(AskOpenFile(FileDialogRequest{}, path));
    EXPECT_FALSE(AskSaveFile(FileDialogRequest{}, path));
    EXPECT_FALSE(AskFolder("Bitte Verzeichnis ausw\xC3\xA4hlen:", path));
    EXPECT_FALSE(AskColor(colour));
    EXPECT_EQ(path, "vorher");
    EXPECT_EQ(colour, MakeColorref(1, 2, 3));
}

TEST(FileDialogHandler, RecorderAnswersFromItsScriptThenCancels)
{
    RecordingFileDialog recorder;
    // One script serves all kinds of chooser in call order: the save takes the first path, the
    // open the cancel, the folder question the second path and the colour question the colour.
    recorder.AnswerPath("/daten/transfer/export.xml");
    recorder.AnswerCancel();
    recorder.AnswerPath("/daten/archiv");
    recorder.AnswerColor(MakeColorref(0, 128, 255));

    FileDialogRequest save;
    save.title = "Bitte Dateinamen angeben";
    save.filter = "Ex-/Importdateien (*.xml)|*.xml||";
    save.defaultExtension = "xml";
    std::string path;
    EXPECT_TRUE(AskSaveFile(save, path));
    EXPECT_EQ(path, "/daten/transfer/export.xml");
    EXPECT_FALSE(AskOpenFile(FileDialogRequest{}, path));
    EXPECT_EQ(path, "/daten/transfer/export.xml"); // unchanged by the cancel
    std::string folder = "/daten";
    EXPECT_TRUE(AskFolder("Ordner", folder));
    EXPECT_EQ(folder, "/daten/archiv");
    COLORREF colour = MakeColorref(255, 0, 0);
    EXPECT_TRUE(AskColor(colour));
    EXPECT_EQ(colour, MakeColorref(0, 128, 255));
    EXPECT_FALSE(AskColor(colour)); // script used up
    EXPECT_EQ(colour, MakeColorref(0, 128, 255));

    const auto& calls = recorder.Calls();
    // Four answers but five calls: the call that found the script used up is recorded as well.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, RecordingFileDialog::Kind::SaveFile);
    EXPECT_EQ(calls[0].request.filter, save.filter);
    EXPECT_EQ(calls[0].request.defaultExtension, "xml");
    EXPECT_EQ(calls[1].kind, RecordingFileDialog::Kind::OpenFile);
    EXPECT_EQ(calls[2].kind, RecordingFileDialog::Kind::Folder);
    // The folder passed in is recorded as the start path, although the same variable held the
    // answer afterwards.
    EXPECT_EQ(calls[2].request.initialPath, "/daten");
    EXPECT_EQ(calls[3].startColor, MakeColorref(255, 0, 0));
}

TEST(FileDialogHandler, RecorderPutsThePreviousHandlerBack)
{
    RecordingFileDialog outer;
    {
        RecordingFileDialog inner;
        EXPECT_EQ(IFileDialogHandler::Installed(), &inner);
    }
    EXPECT_EQ(IFileDialogHandler::Installed(), &outer);
}
