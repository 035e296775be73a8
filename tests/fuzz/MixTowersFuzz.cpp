// The named towers of the mix design: any file is read without a fault, and a list that was
// read whole is written so that it reads back the same.
#include "common/kurve/MixTowerList.h"
#include "tests/fuzz/FuzzTarget.h"

QALO_FUZZ_TARGET(mixtowers)
{
    const std::filesystem::path file = FuzzInputFile("zelktuerme.dat", data, size);
    MixTowerList list;
    list.LoadMixTowers(file);
    list.DamageMessage();
    const std::string once = list.FileBytes();
    const std::filesystem::path written =
        FuzzInputFile("zelktuerme-2.dat", reinterpret_cast<const std::uint8_t*>(once.data()), once.size());
    MixTowerList again;
    if (again.LoadMixTowers(written) != MixTowerList::FileState::Read || again.FileBytes() != once)
        __builtin_trap();
    return 0;
}
