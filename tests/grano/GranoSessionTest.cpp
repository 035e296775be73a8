// The sieve analysis's session: reading the handed-over record, the mode flags, and the closing
// dialogue with the one report it ends with.
#include "grano/GranoSession.h"

#include "common/platform/Cp1252.h"
#include "tests/support/RecordingMessageBox.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/SiebTransferFile.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Runs a session against a real hand-over file in a test folder and checks what it reads, what it
// reports and what it writes back. A test first writes the file, through HandOver or as raw bytes,
// then gives the session the path and calls ReadTransferFile; mode flags, tower check, saving and
// closing build on that read. Failures come back as false with a text in the message argument,
// while closing questions and notices about damage appear as message boxes, which
// RecordingMessageBox answers and records. File and session share one path, so writing the file
// again changes what the next read finds.
class GranoSessionTest : public ::testing::Test
{
protected:
    // Hands a record with the given sieving options (field 7) and access over.
    void HandOver(const std::string& options, bool writable, const std::string& material = "Kies 2/8")
    {
        CVersuch record;
        record.SetFieldRaw(0, "ID7");
        record.SetFieldRaw(7, options);
        record.SetFieldRaw(18, material);
        // ASSERT_TRUE needs a void function and leaves this helper alone: after a failed write the
        // calling test would still run on.
        ASSERT_TRUE(SiebTransferFile::WriteHandOver(m_path, record, writable));
    }

    // Members are initialised in the order they are declared, so the folder has to stand before
    // the two paths taken from it.
    TestFolder m_folder{"grano-session"};
    const fs::path m_dir = m_folder.Path();
    const fs::path m_path = m_dir / "sieb.tmp";
};

} // namespace

TEST_F(GranoSessionTest, ThePathLosesItsQuotesAndAMissingFileEndsTheRun)
{
    HandOver("", true);
    GranoSession session;
    // Quotes stand around the path and also inside the file name. Dropping just the outer pair
    // would leave sie"b.tmp, and the comparison would fail.
    session.SetTransferPath("\"" + m_dir.string() + "/sie\"b.tmp\"");
    EXPECT_EQ(session.TransferPath(), m_path.string());
    std::string message;
    EXPECT_TRUE(session.ReadTransferFile(message));
    EXPECT_EQ(session.Record().GetField(0), "ID7");

    // An empty path is accepted when it is set; the failure comes with the read, and the empty
    // brackets in the message show that no path was given.
    GranoSession byHand;
    byHand.SetTransferPath("");
    ASSERT_FALSE(byHand.ReadTransferFile(message));
    EXPECT_EQ(message, "ERROR 7071\n\n[] konnte nicht geöffnet werden.\nSiebprogramm wird beendet.");

    // Too few lines, and a file cut inside the last field it hands back: the stump would be
    // saved back as the field.
    CVersuch record;
    record.SetFieldRaw(0, "ID7");
    record.SetFieldRaw(30, "1;2;3;4;5;6");
    const std::string whole = SiebTransferFile::FormatHandOver(record, true);
    // The eight characters kept are "30~" and the first five of the value, so the file ends in
    // 30~1;2;3 with no line end. The field is present, but its last three parts are gone.
    const std::string cut = whole.substr(0, whole.find("30~") + 8);
    for (const std::string& bytes : {std::string("00~ID7\r\n01~x\r\n"), cut}) {
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
        GranoSession truncated;
        truncated.SetTransferPath(m_path.string());
        ASSERT_FALSE(truncated.ReadTransferFile(message));
        EXPECT_EQ(message,
                  "ERROR 7072\n\nInhalt von [" + m_path.string()
                      + "] konnte nicht gelesen werden.\nDie Datei ist beschädigt oder abgeschnitten.");
    }
}

TEST_F(GranoSessionTest, AMaterialWithoutSieveTowerCannotBeGraded)
{
    CVersuch record;
    record.SetFieldRaw(0, "ID7");
    // The tower is the part before the bar. Here it is empty while the part behind it is filled,
    // so testing field 6 as a whole for being empty would miss the case. The read still succeeds;
    // the refusal comes from CheckSieveTower.
    record.SetFieldRaw(6, "|2");
    ASSERT_TRUE(SiebTransferFile::WriteHandOver(m_path, record, true));
    GranoSession session;
    session.SetTransferPath(m_path.string());
    std::string message;
    ASSERT_TRUE(session.ReadTransferFile(message));
    EXPECT_FALSE(session.CheckSieveTower(message));
    EXPECT_NE(message.find("Siebturm"), std::string::npos);

    // The same session reads a second time, so the new record has to replace the old one, tower
    // included.
    record.SetFieldRaw(6, "8;4;2|2");
    ASSERT_TRUE(SiebTransferFile::WriteHandOver(m_path, record, true));
    ASSERT_TRUE(session.ReadTransferFile(message));
    EXPECT_TRUE(session.CheckSieveTower(message));
}

TEST_F(GranoSessionTest, ModeFlagsComeFromTheSievingOptions)
{
    struct Case
    {
        const char* options;
        bool dry, smooth, cumulative;
    };
    // Parts: 0 masses, 1 sample, 2 dry, 3 curve kind, 4 running totals.
    const Case cases[] = {
        {"", false, true, false},       {"|x|1|0|1", true, false, true},     {"|x|0|1|0", false, true, false},
        {"|x|1|2|", true, true, false}, {"|x|1 |0 |1 ", false, true, false},
    };
    // The rows show two kinds of default. Dry sieving and running totals need exactly "1", whereas
    // the curve is smooth unless its part is exactly "0". Empty options therefore mean washed,
    // smooth and no running totals, "2" still means smooth, and "1 " or "0 " with a trailing blank
    // matches neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        HandOver(c.options, true);
        GranoSession session;
        session.SetTransferPath(m_path.string());
        std::string message;
        ASSERT_TRUE(session.ReadTransferFile(message));
        EXPECT_EQ(session.IsDrySieving, c.dry);
        EXPECT_EQ(session.IsSmoothCurve, c.smooth);
        EXPECT_EQ(session.IsCumulativeEntry, c.cumulative);
        EXPECT_FALSE(session.IsBallast);
        EXPECT_FALSE(session.IsReadOnly);
    }
}

TEST_F(GranoSessionTest, ClosingAsksOnlyAboutChangesAndAlwaysNamesTheOutcome)
{
    struct Case
    {
        const char* name;
        bool writable;
        bool savedBefore; // the transfer file was written earlier in the run
        bool changed;
        std::vector<MsgResult> answers;
        bool closes;
        // Compared when the session closes; the rows ending in Cancel hold "" as a filler.
        const char* handBack;
        int boxes;
    };
    // The outcome named depends on whether a save succeeded during the run, not on the last
    // answer: No after an earlier save still hands back Saved, because that save lies on disk. An
    // empty answer list goes with no box at all.
    const Case cases[] = {
        {"nothing changed, nothing saved", true, false, false, {}, true, GranoSession::NotSaved, 0},
        {"nothing changed since a save", true, true, false, {}, true, GranoSession::Saved, 0},
        {"view only, OK", false, false, true, {MsgResult::Ok}, true, GranoSession::NotSaved, 1},
        {"view only, cancel", false, false, true, {MsgResult::Cancel}, false, "", 1},
        {"save, yes", true, false, true, {MsgResult::Yes}, true, GranoSession::Saved, 1},
        {"save, no", true, false, true, {MsgResult::No}, true, GranoSession::NotSaved, 1},
        {"later edits dropped, the earlier save stands",
         true,
         true,
         true,
         {MsgResult::No},
         true,
         GranoSession::Saved,
         1},
        {"save, cancel", true, false, true, {MsgResult::Cancel}, false, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandOver("", c.writable);
        GranoSession session;
        session.SetTransferPath(m_path.string());
        std::string message;
        ASSERT_TRUE(session.ReadTransferFile(message));
        if (c.savedBefore) {
            ASSERT_TRUE(session.WriteTransferFile(message));
        }
        int saves = 0;
        const auto save = [&] {
            ++saves;
            return session.WriteTransferFile(message);
        };
        RecordingMessageBox boxes;
        boxes.Script(c.answers);
        std::string handBack;
        EXPECT_EQ(session.CloseRequest(c.changed, save, handBack), c.closes);
        if (c.closes) {
            EXPECT_EQ(handBack, c.handBack);
        }
        // The callback runs once after Yes and not at all otherwise. The earlier save of the
        // savedBefore rows calls the session directly and is not counted here.
        EXPECT_EQ(saves, c.answers == std::vector<MsgResult>{MsgResult::Yes} ? 1 : 0);
        ASSERT_EQ(static_cast<int>(boxes.Calls().size()), c.boxes);
        EXPECT_EQ(boxes.BadAnswers(), 0);
        if (c.boxes) {
            EXPECT_EQ(boxes.Calls()[0].text,
                      c.writable ? "Änderungen speichern?" : "Änderungen werden nicht gespeichert");
        }
    }
}

TEST_F(GranoSessionTest, AFailedWriteLeavesTheOldFileAndKeepsTheProgramOpen)
{
    HandOver("", true);
    GranoSession session;
    session.SetTransferPath(m_path.string());
    std::string message;
    ASSERT_TRUE(session.ReadTransferFile(message));
    // The permission is taken away after the read, so the session holds a good record and the
    // write is the step that fails.
    fs::permissions(m_path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto sizeBefore = fs::file_size(m_path);
    RecordingMessageBox boxes;
    boxes.Script({MsgResult::Yes});
    std::string handBack;
    // The user says Yes, but the callback returns false. Closing has to be refused then, or the
    // edits would be lost together with the program.
    EXPECT_FALSE(session.CloseRequest(
        true, [&] { return session.WriteTransferFile(message); }, handBack));
    EXPECT_EQ(message,
              "ERROR 8118\n\n[" + m_path.string()
                  + "] konnte nicht geschrieben werden.\n\nKeine Berechtigung zum Schreiben der Datei.");
    // A failed attempt must not count as a save. The unchanged size shows that the old file was
    // not emptied before the write was refused.
    EXPECT_FALSE(session.WasSaved());
    EXPECT_EQ(fs::file_size(m_path), sizeBefore);
}

// The closing message finds the grading by the bytes of the last save that succeeded.
TEST_F(GranoSessionTest, TheLastSaveIsRememberedAsItLiesOnDisk)
{
    HandOver("", true);
    GranoSession session;
    session.SetTransferPath(m_path.string());
    std::string message;
    ASSERT_TRUE(session.ReadTransferFile(message));
    EXPECT_EQ(session.SavedHandBack(), "");
    std::string previous;
    // Both mass lists have the same length, so the two saves differ in their bytes and not in
    // their size. In the first pass previous is still empty, which checks that a save is
    // remembered at all.
    for (const char* masses : {"100.0;200.0", "750.0;200.0"}) {
        SCOPED_TRACE(masses);
        session.Record().SetFieldPart(Fld::SievingOptions, Sieving::Masses, masses);
        ASSERT_TRUE(session.WriteTransferFile(message));
        EXPECT_EQ(session.SavedHandBack(), TestFolder::Get(m_path));
        EXPECT_NE(session.SavedHandBack(), previous);
        previous = session.SavedHandBack();
    }
}

TEST_F(GranoSessionTest, AHandOverNotAsTheMainProgramWroteItIsToldNamingTheFile)
{
    CVersuch record;
    record.SetFieldRaw(0, "ID7");
    record.SetFieldRaw(18, "Kies 2/8 Körnung");
    // FormatHandOver gives UTF-8 text, while the file is written in code page 1252, where ö is the
    // single byte F6 instead of C3 B6. Without the ö the record would be plain ASCII and both
    // encodings would give the same bytes.
    const std::string cp1252 = Utf8ToCp1252(SiebTransferFile::FormatHandOver(record, true));
    std::string damaged = cp1252;
    // The control characters land in field 3, which the record leaves empty, so field 18 stays
    // intact and can still be compared after the read.
    damaged.insert(damaged.find("03~") + 3, "\x01\x02|\x1b");
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* told; // in the message besides the file's name; nullptr: no message
    } const cases[] = {
        {"as written", cp1252, nullptr},
        {"saved again in UTF-8", Cp1252ToUtf8(cp1252), "UTF-8"},
        {"a damaged line", damaged, "beschädigt. Diese Zeilen können so in keinem Feld stehen: 03\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the session reads it.
        std::ofstream(m_path, std::ios::binary) << c.bytes;
        RecordingMessageBox boxes;
        GranoSession session;
        session.SetTransferPath(m_path.string());
        std::string message;
        // A wrong encoding or a damaged line is told but does not end the run: the read returns
        // true, and field 18 comes out the same in all three cases.
        ASSERT_TRUE(session.ReadTransferFile(message));
        EXPECT_EQ(session.Record().GetField(18), "Kies 2/8 Körnung");
        if (!c.told) {
            EXPECT_TRUE(boxes.Calls().empty());
            continue;
        }
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::string& text = boxes.Calls()[0].text;
        EXPECT_NE(text.find("[" + m_path.string() + "]"), std::string::npos) << text;
        EXPECT_NE(text.find(c.told), std::string::npos) << text;
        EXPECT_EQ(boxes.Calls()[0].caption, "qalo Sieblinie");
    }

    // The next save writes the code page of the suite again.
    std::ofstream(m_path, std::ios::binary) << Cp1252ToUtf8(cp1252);
    // Reading the UTF-8 file raises a message, so the recorder has to be in place before the read.
    RecordingMessageBox boxes;
    GranoSession session;
    session.SetTransferPath(m_path.string());
    std::string message;
    ASSERT_TRUE(session.ReadTransferFile(message));
    ASSERT_TRUE(session.WriteTransferFile(message));
    std::ifstream in(m_path, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The search runs on raw bytes: had the save kept the encoding it read, C3 B6 would stand here
    // instead of F6.
    EXPECT_NE(written.find("18~Kies 2/8 K\xF6rnung\r\n"), std::string::npos);
}
