#include "trelmo/shell/GranoRun.h"

#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/ExternalPrograms.h"
#include "trelmo/shell/GranoTextIds.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordList.h"

#include <cerrno>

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

GranoRun::Outcome GranoRun::Finish(const std::string& report, CRecordList& records,
                                   const std::filesystem::path& dataFolder, bool editGranted, MainProgramState& state,
                                   int& row)
{
    row = -1;
    const std::string id = state.GranoRecordId;
    state.GranoRunning = false;
    state.GranoProcess = -1;
    state.GranoRecordId.clear();
    if (report != "GESPEICHERT" || !editGranted || id.empty())
        return Outcome::Nothing;

    for (int i = 0; i < records.Count(); ++i) {
        CVersuch* record = records.Record(i);
        if (!record || record->GetField(Fld::Id) != id)
            continue;
        const std::filesystem::path path = TransferPath(dataFolder);
        switch (SiebTransferFile::ReadHandBack(path, *record)) {
        case SiebTransferFile::ReadStatus::Read:
            row = i;
            return Outcome::Taken;
        case SiebTransferFile::ReadStatus::OtherRecord:
            ShowMessage(TranslatedText(kTextGranoHandBackOther,
                                       "Die Übergabedatei der Siebanalyse gehört zu einem "
                                       "anderen Datensatz. Die Siebung wurde nicht übernommen:")
                            + "\n" + path.string(),
                        "qalo", MsgOk | MsgIconError);
            return Outcome::Refused;
        default:
            ShowMessage(TranslatedText(kTextGranoHandBackUnread,
                                       "Die gespeicherte Siebung kann nicht gelesen werden "
                                       "und wurde nicht übernommen:")
                            + "\n" + path.string(),
                        "qalo", MsgOk | MsgIconError);
            return Outcome::Refused;
        }
    }
    // The record was deleted meanwhile: there is nothing to take the grading into.
    return Outcome::Nothing;
}
