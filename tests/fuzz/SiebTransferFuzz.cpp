// The sieve transfer file carries one record to the sieve analysis and back: whatever it
// holds is refused or read without a fault, and a record read from it comes back field for
// field through the hand-back, and through a hand-over written again unless that file is
// WrittenAsUtf8 (the hand-back is read as cp1252 alone).
#include "common/platform/Cp1252.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/WrittenAsUtf8.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/Versuch.h"

#include <string>

QALO_FUZZ_TARGET(siebtransfer)
{
    const std::filesystem::path file = FuzzInputFile("sieb.tmp", data, size);
    CVersuch handed;
    bool readOnly = false;
    if (SiebTransferFile::ReadHandOver(file, handed, readOnly) != SiebTransferFile::ReadStatus::Read) {
        // The same bytes as a hand-back are refused as well or read into the record.
        CVersuch record;
        SiebTransferFile::ReadHandBack(file, record);
        return 0;
    }
    const std::filesystem::path back = file.parent_path() / "sieb-back.tmp";
    if (!SiebTransferFile::WriteHandBack(back, handed))
        __builtin_trap();
    CVersuch original = handed;
    if (SiebTransferFile::ReadHandBack(back, original) != SiebTransferFile::ReadStatus::Read)
        __builtin_trap();
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        if (original.GetField(i) != handed.GetField(i))
            __builtin_trap();
    }

    if (!SiebTransferFile::WriteHandOver(back, handed, !readOnly))
        __builtin_trap();
    const bool asUtf8 = WrittenAsUtf8(Utf8ToCp1252(SiebTransferFile::FormatHandOver(handed, !readOnly)));
    CVersuch again;
    bool readOnlyAgain = !readOnly;
    SiebTransferFile::HandOverFindings findings;
    findings.reencoded = !asUtf8;
    if (SiebTransferFile::ReadHandOver(back, again, readOnlyAgain, &findings) != SiebTransferFile::ReadStatus::Read)
        __builtin_trap();
    if (readOnlyAgain != readOnly || findings.reencoded != asUtf8)
        __builtin_trap();
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        const std::string field(handed.GetField(i));
        if (again.GetField(i) != (asUtf8 ? ReadAsUtf8(field) : field))
            __builtin_trap();
    }
    return 0;
}
