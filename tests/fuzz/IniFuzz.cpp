// Settings files are shared between programs and workstations and edited by hand.
#include "common/platform/IniDocument.h"
#include "tests/fuzz/FuzzTarget.h"

#include <string_view>

QALO_FUZZ_TARGET(ini)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniDocument doc = IniDocument::Parse(bytes);
    const std::string once = doc.Serialize();
    // Lines we do not understand are kept, so a second round changes nothing.
    if (IniDocument::Parse(once).Serialize() != once)
        __builtin_trap();
    return 0;
}
