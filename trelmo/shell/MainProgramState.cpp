#include "trelmo/shell/MainProgramState.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/Versuch.h"

void MainProgramState::RegisterRecord(const CVersuch& record)
{
    KnownTestNumbers.insert(std::string(record.FieldPartView(Fld::Basic, Basic::TestNumber)));
    KnownRecordIds.insert(std::string(record.FieldPartView(Fld::Id, IdField::Id)));
}

void MainProgramState::ReserveRecords(std::size_t count)
{
    KnownTestNumbers.reserve(KnownTestNumbers.size() + count);
    KnownRecordIds.reserve(KnownRecordIds.size() + count);
}

MainProgramState& MainState()
{
    static MainProgramState state;
    return state;
}

bool WarnIfGranoRunning()
{
    if (!MainState().GranoRunning)
        return false;
    ShowMessage(TranslatedText(5145, "Beenden Sie bitte zuerst das Kornsummenlinienprogramm!"), "qalo Reader",
                MsgOk | MsgIconWarning);
    return true;
}
