/*
 * Holds the one state of the process and fills its registers of test numbers and record IDs.
 * RegisterRecords handles a small list directly and splits a larger one into slices with sets of
 * their own, so that no two parts write to the same set; the slices are merged afterwards.
 * WarnIfGranoRunning reads the run mark from the same state.
 */
#include "trelmo/shell/MainProgramState.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/WorkerThreads.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/PlantIdentity.h"

#include <algorithm>

void MainProgramState::RegisterRecord(const CVersuch& record)
{
    KnownTestNumbers.insert(std::string(record.FieldPartView(Fld::Basic, Basic::TestNumber)));
    KnownRecordIds.insert(std::string(record.FieldPartView(Fld::Id, IdField::Id)));
}

void MainProgramState::RegisterRecords(const std::vector<CVersuch>& records)
{
    constexpr std::size_t kPerThread = 8192;
    const std::size_t count = records.size();
    const std::size_t threads = ThreadsFor(count, kPerThread, 8);
    ReserveRecords(count);
    if (threads <= 1) {
        for (const CVersuch& record : records)
            RegisterRecord(record);
        return;
    }
    // A large store is registered in slices over the cores; the entries then move into the
    // registers without being copied again.
    const std::size_t chunk = (count + threads - 1) / threads;
    // The chunk is rounded up so that no record is left over: 20000 records on 3 threads give
    // slices of 6667, 6667 and 6666.
    std::vector<MainProgramState> slices(threads);
    const auto run = [&records, &slices, chunk, count](std::size_t k) {
        const std::size_t end = std::min(count, (k + 1) * chunk);
        // Rounding up can put a late slice's start beyond the end. The inner min makes its size 0
        // there, where the unsigned subtraction would wrap to a huge reserve.
        slices[k].ReserveRecords(end - std::min(end, k * chunk));
        for (std::size_t i = k * chunk; i < end; ++i)
            slices[k].RegisterRecord(records[i]);
    };
    RunParts(threads, run);
    for (MainProgramState& slice : slices) {
        // An entry already registered stays behind in the slice and goes with it.
        KnownTestNumbers.merge(slice.KnownTestNumbers);
        KnownRecordIds.merge(slice.KnownRecordIds);
    }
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
    ShowMessage(TranslatedText(5145, "Beenden Sie bitte zuerst das Kornsummenlinienprogramm!"), MainProgramName(),
                MsgOk | MsgIconWarning);
    return true;
}
