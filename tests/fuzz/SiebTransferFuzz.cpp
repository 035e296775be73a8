// The sieve transfer file carries one record to the sieve analysis and back: whatever it
// holds is refused or read without a fault, and a record read from it comes back field for
// field through the hand-back.
#include "tests/fuzz/FuzzTarget.h"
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
    return 0;
}
