#include "trelmo/shell/GranoRun.h"

#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/FileIo.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/DamagedStoreCopy.h"
#include "trelmo/records/GranoFieldSet.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/ExternalPrograms.h"
#include "trelmo/shell/GranoTextIds.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordList.h"

#include <cerrno>
#include <ctime>

std::filesystem::path GranoRun::TransferPath(const std::filesystem::path& dataFolder)
{
    return dataFolder / SiebTransferFile::FileName;
}

bool GranoRun::Start(const CVersuch& record, const std::filesystem::path& dataFolder, bool writable,
                     MainProgramState& state)
{
    const std::filesystem::path path = TransferPath(dataFolder);
    std::string error;
    if (!SiebTransferFile::WriteHandOver(path, record, writable, &error)) {
        const int err = errno;
        ShowMessage(TranslatedText(kTextGranoHandOverFailed,
                                   "Die Übergabedatei der Siebanalyse kann nicht "
                                   "geschrieben werden:")
                        + "\n" + path.string() + "\n\n" + WriteFailureReason(err, error),
                    "qalo", MsgOk | MsgIconError);
        return false;
    }
    pid_t pid = -1;
    if (!StartProgram(Program, "\"" + path.string() + "\"", &pid))
        return false;
    state.GranoRunning = true;
    state.GranoProcess = pid;
    state.GranoRecordId = std::string(record.GetField(Fld::Id));
    return true;
}

bool GranoRun::TakeReport(long long senderProcess, MainProgramState& state)
{
    if (!state.GranoRunning || state.GranoProcess <= 0 || senderProcess != state.GranoProcess)
        return false;
    state.GranoProcess = -1;
    return true;
}

namespace {

namespace fs = std::filesystem;
using Status = SiebTransferFile::ReadStatus;
using HandBack = SiebTransferFile::HandBack;

int FindRow(const CRecordList& records, const std::string& id)
{
    for (int i = 0; i < records.Count(); ++i) {
        const CVersuch* record = records.Record(i);
        if (record && record->GetField(Fld::Id) == id)
            return i;
    }
    return -1;
}

std::string TestNumberOf(const CVersuch& record)
{
    return std::string(record.KnownTestNumber());
}

// Takes the hand-back into the record at that row. A record that holds what it brings has
// taken it already: its file goes now, unless that take still waits for the store to be
// saved, so that no later change of the record is undone by taking it once more.
GranoRun::Outcome TakeAt(int at, CRecordList& records, const HandBack& handBack, const fs::path& path,
                         MainProgramState& state, int& row)
{
    CVersuch* record = records.Record(at);
    if (GranoFieldSet::Holds(*record, handBack.fields)) {
        if (handBack.bytes != state.TakenHandBack) {
            std::error_code ec;
            fs::remove(path, ec);
        }
        return GranoRun::Outcome::Nothing;
    }
    GranoFieldSet::Take(handBack.fields, *record, FormatTodayYmd());
    state.TakenHandBack = handBack.bytes;
    row = at;
    return GranoRun::Outcome::Taken;
}

// Takes the hand-back in the transfer file into the record with the ID. Nothing when that
// record is not in the list or holds the grading already; Refused (status says why) when the
// file holds no whole hand-back of that record.
GranoRun::Outcome TakeInto(const std::string& id, CRecordList& records, const fs::path& path, MainProgramState& state,
                           int& row, Status& status)
{
    row = -1;
    HandBack handBack;
    status = SiebTransferFile::ReadHandBack(path, handBack);
    if (status == Status::Read && handBack.fields[Fld::Id] != id)
        status = Status::OtherRecord;
    if (status != Status::Read)
        return GranoRun::Outcome::Refused;
    const int at = FindRow(records, id);
    return at < 0 ? GranoRun::Outcome::Nothing : TakeAt(at, records, handBack, path, state, row);
}

// Takes a hand-back of whichever record of the list the file holds.
GranoRun::Outcome TakeAny(CRecordList& records, const fs::path& path, MainProgramState& state, int& row)
{
    row = -1;
    HandBack handBack;
    if (SiebTransferFile::ReadHandBack(path, handBack) != Status::Read)
        return GranoRun::Outcome::Nothing;
    const int at = FindRow(records, handBack.fields[Fld::Id]);
    return at < 0 ? GranoRun::Outcome::Nothing : TakeAt(at, records, handBack, path, state, row);
}

void TellTakenLeft(const CVersuch& record)
{
    ShowMessage(TranslatedText(kTextGranoTakenLeft,
                               "Eine in der Siebanalyse gespeicherte Siebung war nicht im Datensatz angekommen. "
                               "Sie wurde jetzt übernommen:")
                    + "\n" + TestNumberOf(record),
                "qalo", MsgOk | MsgIconInformation);
}

void ShowRefusal(Status status, const fs::path& path)
{
    if (status == Status::OtherRecord)
        ShowMessage(TranslatedText(kTextGranoHandBackOther,
                                   "Die Übergabedatei der Siebanalyse gehört zu einem "
                                   "anderen Datensatz. Die Siebung wurde nicht übernommen:")
                        + "\n" + path.string(),
                    "qalo", MsgOk | MsgIconError);
    else
        ShowMessage(TranslatedText(kTextGranoHandBackUnread,
                                   "Die gespeicherte Siebung kann nicht gelesen werden "
                                   "und wurde nicht übernommen:")
                        + "\n" + path.string(),
                    "qalo", MsgOk | MsgIconError);
}

void EndRun(MainProgramState& state)
{
    state.GranoRunning = false;
    state.GranoProcess = -1;
    state.GranoRecordId.clear();
}

// A file that no run can take is kept beside it before a hand-over replaces it, and a whole
// grading whose record is no longer in the list (deleted or archived since), which the user may
// still want, at the start, report or close that finds it. Its name and the message tell the
// two apart. handOver: a hand-over waits, which is not made when the file cannot be kept.
bool KeepAside(const fs::path& path, const HandBack& handBack, bool whole, bool handOver = true)
{
    std::string why;
    int err = 0;
    const fs::path kept =
        CDamagedStoreCopy::KeepAs(path, whole ? "no-record" : "damaged", std::time(nullptr), &why, &err);
    if (kept.empty()) {
        ShowMessage((handOver ? TranslatedText(kTextGranoLeftNotKept,
                                               "Die Übergabedatei der Siebanalyse enthält eine Siebung, die nicht "
                                               "übernommen wurde, und kann nicht aufbewahrt werden. Die Siebanalyse "
                                               "wird nicht geöffnet:")
                              : TranslatedText(kTextGranoGoneNotKept,
                                               "Die Übergabedatei der Siebanalyse enthält eine Siebung für einen "
                                               "Datensatz, der nicht mehr in der Datenbank steht, und kann nicht "
                                               "aufbewahrt werden. Sie bleibt unverändert liegen:"))
                        + "\n" + path.string() + "\n\n" + WriteFailureReason(err, why),
                    "qalo", MsgOk | MsgIconError);
        return false;
    }
    std::string text;
    if (whole) {
        CVersuch graded;
        graded.SetFieldRaw(Fld::Basic, handBack.fields[Fld::Basic]);
        text = TranslatedText(kTextGranoNoRecordKept,
                              "Die Übergabedatei der Siebanalyse enthielt eine dort gespeicherte Siebung für einen "
                              "Datensatz, der nicht mehr in der Datenbank steht (gelöscht oder archiviert):")
            + "\n" + TestNumberOf(graded);
    } else {
        text = TranslatedText(kTextGranoDamagedKept,
                              "Die Übergabedatei der Siebanalyse kann nicht ganz gelesen werden (beschädigt oder "
                              "abgeschnitten). Eine dort gespeicherte Siebung kann nicht übernommen werden.");
    }
    ShowMessage(text + "\n\n" + TranslatedText(kTextGranoKeptAs, "Sie wurde unverändert aufbewahrt als:") + "\n"
                    + kept.string(),
                "qalo", MsgOk | MsgIconWarning);
    return true;
}

} // namespace

GranoRun::Outcome GranoRun::Finish(const std::string& report, CRecordList& records,
                                   const std::filesystem::path& dataFolder, bool editGranted, MainProgramState& state,
                                   int& row)
{
    row = -1;
    const std::string id = state.GranoRecordId;
    EndRun(state);
    if (report != "GESPEICHERT" || !editGranted || id.empty())
        return Outcome::Nothing;
    const fs::path path = TransferPath(dataFolder);
    Status status = Status::Read;
    const Outcome outcome = TakeInto(id, records, path, state, row, status);
    if (outcome == Outcome::Refused)
        ShowRefusal(status, path);
    return outcome;
}

GranoRun::Outcome GranoRun::EndedWithoutReport(CRecordList& records, const std::filesystem::path& dataFolder,
                                               bool editGranted, MainProgramState& state, int& row)
{
    row = -1;
    const std::string id = state.GranoRecordId;
    EndRun(state);
    // A view-only run cannot have saved anything.
    if (!editGranted || id.empty())
        return Outcome::Nothing;
    const fs::path path = TransferPath(dataFolder);
    Status status = Status::Read;
    const Outcome outcome = TakeInto(id, records, path, state, row, status);
    if (outcome == Outcome::Taken) {
        ShowMessage(TranslatedText(kTextGranoTakenUnreported,
                                   "Die Siebanalyse wurde ohne Rückmeldung beendet. Die dort gespeicherte Siebung "
                                   "wurde in den Datensatz übernommen:")
                        + "\n" + TestNumberOf(*records.Record(row)),
                    "qalo", MsgOk | MsgIconInformation);
        return outcome;
    }
    // Still the hand-over (nothing was saved), or no file left: nothing to take.
    std::error_code ec;
    if (outcome == Outcome::Nothing || status == Status::HandOver || !fs::exists(path, ec))
        return Outcome::Nothing;
    if (status == Status::OtherRecord)
        ShowRefusal(status, path);
    else
        ShowMessage(TranslatedText(kTextGranoLeftUnread,
                                   "Die Siebanalyse wurde ohne Rückmeldung beendet. Ihre Übergabedatei kann nicht "
                                   "ganz gelesen werden. Sie bleibt unverändert liegen:")
                        + "\n" + path.string(),
                    "qalo", MsgOk | MsgIconWarning);
    return Outcome::Refused;
}

GranoRun::Outcome GranoRun::TakeAtTermination(CRecordList& records, const std::filesystem::path& dataFolder,
                                              bool editGranted, MainProgramState& state, int& row)
{
    row = -1;
    // A file that cannot be taken now (still the hand-over, cut off) is left for the next start.
    return editGranted ? TakeAny(records, TransferPath(dataFolder), state, row) : Outcome::Nothing;
}

GranoRun::Outcome GranoRun::TakeLeftHandBack(CRecordList& records, const std::filesystem::path& dataFolder,
                                             bool editGranted, MainProgramState& state, int& row)
{
    row = -1;
    if (!editGranted)
        return Outcome::Nothing;
    const fs::path path = TransferPath(dataFolder);
    HandBack handBack;
    if (SiebTransferFile::ReadHandBack(path, handBack) != Status::Read)
        return Outcome::Nothing;
    const int at = FindRow(records, handBack.fields[Fld::Id]);
    if (at < 0) {
        // No record will take it: left in the file it would wait for nothing, silently. Once
        // kept, the file goes, unless the sieve analysis saved another grading meanwhile.
        std::string bytes;
        if (KeepAside(path, handBack, true, false) && FileIo::ReadAll(path, bytes) && bytes == handBack.bytes) {
            std::error_code ec;
            fs::remove(path, ec);
        }
        return Outcome::Nothing;
    }
    if (TakeAt(at, records, handBack, path, state, row) != Outcome::Taken)
        return Outcome::Nothing;
    TellTakenLeft(*records.Record(row));
    return Outcome::Taken;
}

bool GranoRun::MayHandOver(CRecordList& records, const std::filesystem::path& dataFolder, bool editGranted,
                           MainProgramState& state, Outcome& outcome, int& row)
{
    outcome = Outcome::Nothing;
    row = -1;
    const fs::path path = TransferPath(dataFolder);
    std::error_code ec;
    if (!fs::exists(path, ec))
        return true;
    HandBack handBack;
    const Status status = SiebTransferFile::ReadHandBack(path, handBack);
    // Still a hand-over, or an empty file: no grading to lose.
    if (status == Status::HandOver || (status == Status::Incomplete && handBack.bytes.empty()))
        return true;
    if (status != Status::Read)
        return KeepAside(path, handBack, false);
    const int at = FindRow(records, handBack.fields[Fld::Id]);
    if (at < 0)
        return KeepAside(path, handBack, true);
    // A grading its record holds is replaced by the hand-over.
    if (GranoFieldSet::Holds(*records.Record(at), handBack.fields))
        return true;
    if (!editGranted) {
        // The edition that may change data takes it at its next start.
        ShowMessage(TranslatedText(kTextGranoLeftViewOnly,
                                   "Die Übergabedatei der Siebanalyse enthält eine dort gespeicherte Siebung, die "
                                   "noch nicht in den Datensatz übernommen wurde. Sie wird übernommen, sobald das "
                                   "Hauptprogramm mit Bearbeitungsrecht startet. Bis dahin kann die Siebanalyse "
                                   "hier nicht geöffnet werden:")
                        + "\n" + TestNumberOf(*records.Record(at)),
                    "qalo", MsgOk | MsgIconWarning);
        return false;
    }
    outcome = TakeAt(at, records, handBack, path, state, row);
    TellTakenLeft(*records.Record(row));
    return true;
}

void GranoRun::ForgetTakenHandBack(const std::filesystem::path& dataFolder, MainProgramState& state)
{
    if (state.TakenHandBack.empty())
        return;
    const fs::path path = TransferPath(dataFolder);
    std::string bytes;
    // A grading saved again since is another one: it stays to be taken.
    if (FileIo::ReadAll(path, bytes) && bytes == state.TakenHandBack) {
        std::error_code ec;
        fs::remove(path, ec);
    }
    state.TakenHandBack.clear();
}
