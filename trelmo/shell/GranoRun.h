#pragma once

#include <filesystem>
#include <string>

class CRecordList;
class CVersuch;
struct MainProgramState;

// The main program's side of a sieve-analysis run: the record goes to the sieve-analysis
// program through the transfer file of the data folder, and after its report the saved
// grading comes back into the same record.
//
// A grading saved there reaches its record exactly once, whichever main program runs when the
// sieve analysis ends: a hand-back counts as taken when its record holds what it brings (what
// the sieve analysis edits, GranoFieldSet; the rest of the record stays the main program's), and
// any other hand-back is taken at the next report, start, hand-over or close. So that a
// record changed after taking is never put back, a taken hand-back goes once the store holds
// it.
class GranoRun
{
public:
    static constexpr const char* Program = "grano";
    static constexpr const char* InactiveMainTitle = "qalo (inactive)";

    // Writes the record into the transfer file (with the access line of the edit permission)
    // and starts the sieve analysis on it; on success the run is marked in the state. False
    // when the file cannot be written or the program cannot be started (a message was shown).
    static bool Start(const CVersuch& record, const std::filesystem::path& dataFolder, bool writable,
                      MainProgramState& state);

    // Whether a report comes from the sieve analysis of the present run, the process this
    // program started: a sieve analysis that another main program started reports to that one.
    // Taking it ends the watch on the process (which ends now without it being a crash); the
    // run stays marked until Finish.
    static bool TakeReport(long long senderProcess, MainProgramState& state);

    enum class Outcome {
        Nothing, // no saved grading to take (not saved, view-only, no run, its record has it)
        Taken,   // the record of the run holds the grading now
        Refused, // the hand-back could not be taken; a message was shown, the record is unchanged
    };
    // The report of the sieve analysis ends the run. "GESPEICHERT" with the edit permission
    // takes the grading of the transfer file into the run's record (found by its ID);
    // row is then its row in the list. The caller saves, and then asks TakeLeftHandBack for
    // a grading of another record that the file may hold.
    static Outcome Finish(const std::string& report, CRecordList& records, const std::filesystem::path& dataFolder,
                          bool editGranted, MainProgramState& state, int& row);

    // The sieve analysis ended without its report (killed, crashed, the session ended). A
    // grading it saved for the run's record is taken as on "GESPEICHERT" and the user is told;
    // a file that cannot be read whole is named and left as it is. Ends the run.
    static Outcome EndedWithoutReport(CRecordList& records, const std::filesystem::path& dataFolder, bool editGranted,
                                      MainProgramState& state, int& row);

    // This program is ended (SIGTERM): a grading in the transfer file that its record lacks,
    // saved in this run or left behind by another, is taken now, before the store is saved.
    // Nobody is there to answer a message, so none is shown; a running run goes on.
    static Outcome TakeAtTermination(CRecordList& records, const std::filesystem::path& dataFolder, bool editGranted,
                                     MainProgramState& state, int& row);

    // A grading saved in the sieve analysis whose report reached no main program (this one had
    // ended, or was not the one that started it) is still in the transfer file: with the edit
    // permission it is taken into its record and the user is told. Nothing when the file holds
    // no such grading, its record is not in the list, or the record has it already.
    static Outcome TakeLeftHandBack(CRecordList& records, const std::filesystem::path& dataFolder, bool editGranted,
                                    MainProgramState& state, int& row);

    // Before a hand-over replaces the transfer file: a grading there that was not taken is
    // taken (Taken), or the file is kept under another name and the user is told. False when
    // the hand-over must not replace the file (a message was shown).
    static bool MayHandOver(CRecordList& records, const std::filesystem::path& dataFolder, bool editGranted,
                            MainProgramState& state, Outcome& outcome, int& row);

    // Once the store holding a taken grading is saved, its hand-back is removed, so that a
    // later start does not take it again over what was changed since.
    static void ForgetTakenHandBack(const std::filesystem::path& dataFolder, MainProgramState& state);

    static std::filesystem::path TransferPath(const std::filesystem::path& dataFolder);
};
