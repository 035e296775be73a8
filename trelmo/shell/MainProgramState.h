#pragma once

#include "trelmo/shell/PlantIdentity.h"

#include <string>
#include <unordered_set>
#include <vector>
#include <sys/types.h>

class CVersuch;

// What the main program keeps beside its records for its whole run: the plant identity,
// the mark that the sieve-analysis program works on a record, and the registers of the test
// numbers and record IDs in the list, which new, duplicated and imported records must avoid.
// One per process.
struct MainProgramState
{
    PlantIdentity Plant;
    bool GranoRunning = false;
    // The sieve-analysis program's process while it runs (-1 when none is known).
    pid_t GranoProcess = -1;
    // The ID (field 0) of the record the sieve analysis works on.
    std::string GranoRecordId;
    // The bytes of a hand-back taken into its record, until the store is saved with it.
    std::string TakenHandBack;
    // Hashed: a large store registers tens of thousands of records at every start.
    std::unordered_set<std::string> KnownTestNumbers;
    std::unordered_set<std::string> KnownRecordIds;

    // Adds the record's test number (basic-data part 0) and record ID (field 0 part 0).
    void RegisterRecord(const CVersuch& record);
    // RegisterRecord for every record, a large store over the machine's cores.
    void RegisterRecords(const std::vector<CVersuch>& records);
    // Room for count more records without rehashing.
    void ReserveRecords(std::size_t count);
};

MainProgramState& MainState();

// While the sieve-analysis program works on a record every record command is refused: shows
// "Beenden Sie bitte zuerst das Kornsummenlinienprogramm!" and returns true then.
bool WarnIfGranoRunning();
