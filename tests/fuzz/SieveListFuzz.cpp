// The laboratory's own sieve list: any file is read without a fault; a file read whole is
// saved so that it reads back the same, and one that is not is left as it was.
#include "common/kurve/IndividuelleSiebeDB.h"
#include "tests/fuzz/FuzzTarget.h"

#include <string>

QALO_FUZZ_TARGET(sievelist)
{
    const std::filesystem::path file = FuzzInputFile("SiebeUndTuerme.db", data, size);
    CIndividuelleSiebeDB db;
    if (!db.Load(file))
        return 0;
    SieveListSizes(db.GetSieveList());
    if (!db.CanSave()) {
        if (db.Save() || db.UnreadMessage().empty())
            __builtin_trap();
        return 0;
    }
    if (!db.Save())
        __builtin_trap();
    CIndividuelleSiebeDB again;
    if (!again.Load(file) || again.GetSieveList() != db.GetSieveList())
        __builtin_trap();
    return 0;
}
