#pragma once

#include "trelmo/records/Versuch.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The one record the sieve-analysis program works on, from reading the transfer file to the
// report to the main program: the record, the mode flags derived from it, saving into the
// transfer file and the closing dialogue. The windows edit it; it knows no window.
class GranoSession
{
public:
    static constexpr const char* Saved = "GESPEICHERT";
    static constexpr const char* NotSaved = "NICHT GESPEICHERT";

    // The path from the command line, every '"' removed.
    void SetTransferPath(const std::string& argument);
    const std::string& TransferPath() const { return m_transferPath; }

    // Reads the record and derives the mode flags. On failure message holds the error text
    // ("ERROR 7071 ..." or "ERROR 7072 ...") and the record is unchanged. A file read with
    // damaged lines or in UTF-8 is told to the user, naming the file.
    bool ReadTransferFile(std::string& message);
    // A grading needs the sieve tower of the record's material; false (message set) without one.
    bool CheckSieveTower(std::string& message) const;
    // Writes fields 0 to 30 back; on failure message holds "ERROR 8118 ..." and the previous
    // file is left as it was. Damaged lines go back as they were read until the user has
    // changed the grading.
    bool WriteTransferFile(std::string& message);
    // The user changed the grading: from now on every line is written as the record holds it.
    void GradingEdited() { m_damagedLines.clear(); }

    // The closing dialogue: with unsaved changes it asks what to do with them and, when told
    // to, runs save (which stores, writes the transfer file and shows its own error). True
    // when the program may close; handBack then holds the report to the main program. False
    // keeps the program open and nothing is to be sent.
    bool CloseRequest(bool changed, const std::function<bool()>& save, std::string& handBack);
    // Whether the transfer file was written in this run.
    bool WasSaved() const { return m_wasSaved; }
    // The bytes written last into the transfer file (empty before the first save), by which
    // the closing message finds what became of the grading.
    const std::string& SavedHandBack() const { return m_savedHandBack; }

    // The caption of the program's error boxes.
    static std::string AppTitle();

    CVersuch& Record() { return m_record; }
    const CVersuch& Record() const { return m_record; }

    bool IsBallast = false;
    bool IsBallastEN13450 = false;
    bool IsDrySieving = false;
    bool IsSmoothCurve = false;
    bool IsCumulativeEntry = false;
    bool IsModified = false;
    bool IsReadOnly = false;

private:
    void DeriveModeFlags();
    void TellReadFindings(const std::vector<int>& damagedFields, bool reencoded) const;

    CVersuch m_record;
    // The texts of the damaged lines by field, as read.
    std::map<int, std::string> m_damagedLines;
    bool m_wasSaved = false;
    std::string m_savedHandBack;
    std::string m_transferPath;
};
