// Why a write failed, as every program tells it: the system's error number of the failed step
// reaches the caller through the cleanup of the temporary file, and becomes a text of the
// programs rather than the system's English.
#include "common/WriteFailureReason.h"

#include "common/platform/FileIo.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(WriteFailureReason, AFailedWriteSaysWhyInTheProgramsWords)
{
    using Step = FaultyFileOps::Step;
    struct Case
    {
        const char* name;
        FaultyFileOps::Fault fault;
        const char* reason;
    } cases[] = {
        {"full disk", {Step::Write, "", -1, 0, ENOSPC}, "Auf dem Datenträger ist nicht genug Platz frei."},
        {"quota", {Step::Sync, "", -1, 0, EDQUOT}, "Auf dem Datenträger ist nicht genug Platz frei."},
        {"no permission", {Step::Create, "", -1, 0, EACCES}, "Keine Berechtigung zum Schreiben der Datei."},
        {"write-protected", {Step::Rename, "", -1, 0, EROFS}, "Der Datenträger ist schreibgeschützt."},
        {"lost share", {Step::Close, "", -1, 0, EIO}, "Schreibfehler des Datenträgers."},
        {"other",
         {Step::Create, "", -1, 0, ENAMETOOLONG},
         "Unbekannte Ursache. Meldung des Systems:\nFile name too long"},
    };
    TestFolder folder("write-reason");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FaultyFileOps ops(c.fault);
        errno = 0;
        ASSERT_FALSE(FileIo::WriteAll(folder / "a.txt", "text", nullptr, ops));
        EXPECT_EQ(WriteFailureReason(errno), c.reason);
    }
    // A folder that is not there.
    ASSERT_FALSE(FileIo::WriteTextLines(folder / "fehlt" / "a.txt", {"x"}));
    EXPECT_EQ(WriteFailureReason(errno),
              "Der Daten-Ordner oder die Datei ist nicht vorhanden (ist das Netzlaufwerk getrennt?).");
}
