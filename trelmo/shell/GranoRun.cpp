#include "trelmo/shell/GranoRun.h"

#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/FileIo.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/DamagedStoreCopy.h"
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

int FindRow(const CRecordList& records, const std::string& id)
{
    for (int i = 0; i < records.Count(); ++i) {
        const CVersuch* record = records.Record(i);
        if (record && record->GetField(Fld::Id) == id)
            return i;
    }
    return -1;
}

bool HoldsHandBack(const CVersuch& record, const CVersuch& handBack)
{
    for (int i = 0; i < SiebTransferFile::HandBackFields; ++i) {
        if (record.GetField(i) != handBack.GetField(i))
            return false;
    }
    return true;
}

std::string TestNumberOf(const CVersuch& record)
{
    return std::string(record.FieldPartView(Fld::Basic, Basic::TestNumber));
}

// Takes the hand-back in the transfer file into the record with the ID. Nothing when that
// record is not in the list or holds the grading already; Refused (status says why) when the
// file holds no whole hand-back of that record.
GranoRun::Outcome TakeInto(const std::string& id, CRecordList& records, const fs::path& path, MainProgramState& state,
                           int& row, Status& status)
{
    row = -1;
    std::string bytes;
    FileIo::ReadAll(path, bytes);
    std::string fileId;
    status = SiebTransferFile::ReadHandBackId(path, fileId);
    if (status == Status::Read && fileId != id)
        status = Status::OtherRecord;
    if (status != Status::Read)
        return GranoRun::Outcome::Refused;
    const int at = FindRow(records, id);
    if (at < 0)
        return GranoRun::Outcome::Nothing;
    CVersuch* record = records.Record(at);
    CVersuch handBack = *record;
    status = SiebTransferFile::ReadHandBack(path, handBack);
    if (status != Status::Read)
        return GranoRun::Outcome::Refused;
    if (HoldsHandBack(*record, handBack))
        return GranoRun::Outcome::Nothing;
    for (int i = 0; i < SiebTransferFile::HandBackFields; ++i)
        record->SetFieldRaw(i, std::string(handBack.GetField(i)));
    state.TakenHandBack = bytes;
    row = at;
    return GranoRun::Outcome::Taken;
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

// A hand-back older than the store's last save was there when the store was saved: taken then,
// or left behind by a version that never removed a taken one. Taking it now would put an old
// grading over what was changed in the record since.
bool NewerThanStore(const fs::path& path, const fs::path& dataFolder)
{
    std::error_code storeError, fileError;
    const fs::file_time_type store = fs::last_write_time(dataFolder / "data.db", storeError);
    const fs::file_time_type file = fs::last_write_time(path, fileError);
    return storeError || fileError || file > store;
}

void EndRun(MainProgramState& state)
{
    state.GranoRunning = false;
    state.GranoProcess = -1;
    state.GranoRecordId.clear();
}

// A file that no run can take any more is kept beside it before a hand-over replaces it.
bool KeepAside(const fs::path& path)
{
    std::string why;
    int err = 0;
    const fs::path kept = CDamagedStoreCopy::Keep(path, std::time(nullptr), &why, &err);
    if (kept.empty()) {
        ShowMessage(TranslatedText(kTextGranoLeftNotKept,
                                   "Die Übergabedatei der Siebanalyse enthält eine Siebung, die nicht übernommen "
                                   "wurde, und kann nicht aufbewahrt werden. Die Siebanalyse wird nicht geöffnet:")
                        + "\n" + path.string() + "\n\n" + WriteFailureReason(err, why),
                    "qalo", MsgOk | MsgIconError);
        return false;
    }
    ShowMessage(TranslatedText(kTextGranoLeftKept,
                               "Die Übergabedatei der Siebanalyse enthielt eine Siebung, die keinem Datensatz "
                               "zugeordnet werden konnte. Sie wurde aufbewahrt als:")
                    + "\n" + kept.string(),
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
    if (!state.GranoRunning || !editGranted || state.GranoRecordId.empty())
        return Outcome::Nothing;
    // A file that cannot be taken now (still the hand-over, cut off) is left for the next start.
    Status status = Status::Read;
    return TakeInto(state.GranoRecordId, records, TransferPath(dataFolder), state, row, status) == Outcome::Taken
        ? Outcome::Taken
        : Outcome::Nothing;
}

GranoRun::Outcome GranoRun::TakeLeftHandBack(CRecordList& records, const std::filesystem::path& dataFolder,
                                             bool editGranted, MainProgramState& state, int& row)
{
    row = -1;
    const fs::path path = TransferPath(dataFolder);
    std::string id;
    if (!editGranted || !NewerThanStore(path, dataFolder) || SiebTransferFile::ReadHandBackId(path, id) != Status::Read)
        return Outcome::Nothing;
    Status status = Status::Read;
    if (TakeInto(id, records, path, state, row, status) != Outcome::Taken)
        return Outcome::Nothing;
    ShowMessage(TranslatedText(kTextGranoTakenLeft,
                               "Eine in der Siebanalyse gespeicherte Siebung war nicht im Datensatz angekommen. "
                               "Sie wurde jetzt übernommen:")
                    + "\n" + TestNumberOf(*records.Record(row)),
                "qalo", MsgOk | MsgIconInformation);
    return Outcome::Taken;
}

bool GranoRun::MayHandOver(CRecordList& records, const std::filesystem::path& dataFolder, bool editGranted,
                           MainProgramState& state, Outcome& outcome, int& row)
{
    outcome = Outcome::Nothing;
    row = -1;
    const fs::path path = TransferPath(dataFolder);
    std::error_code ec;
    // An empty file holds no grading either.
    if (!fs::exists(path, ec) || fs::file_size(path, ec) == 0 || !NewerThanStore(path, dataFolder))
        return true;
    std::string id;
    const Status status = SiebTransferFile::ReadHandBackId(path, id);
    if (status == Status::HandOver)
        return true;
    const int at = status == Status::Read ? FindRow(records, id) : -1;
    if (at < 0)
        return KeepAside(path);
    CVersuch handBack = *records.Record(at);
    if (SiebTransferFile::ReadHandBack(path, handBack) == Status::Read && HoldsHandBack(*records.Record(at), handBack))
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
    outcome = TakeLeftHandBack(records, dataFolder, editGranted, state, row);
    return outcome == Outcome::Taken || KeepAside(path);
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
