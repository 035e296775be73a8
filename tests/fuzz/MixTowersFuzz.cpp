// The named towers of the mix design: any file is read without a fault, and a list is written
// so that it reads back the same, lines not understood included; a list read whole stays whole.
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
    const MixTowerList::FileState state = again.LoadMixTowers(written);
    if (again.FileBytes() != once || (list.State() == MixTowerList::FileState::Read && state != list.State()))
        __builtin_trap();
    return 0;
}
