// Bitmap files come from record data (signature pictures) and may be damaged or hostile.
#include "common/Dib.h"
#include "common/platform/RecordingDeviceContext.h"
#include "tests/fuzz/FuzzTarget.h"

#include <vector>

QALO_FUZZ_TARGET(dib)
{
    CDib dib;
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (dib.Read(bytes) == 0)
        return 0;
    RecordingDeviceContext dc(DeviceCapsTable::Screen(64, 64), MapMode::Text);
    dc.EnablePixelSurface(64, 64);
    dib.Draw(dc, Rect{0, 0, dib.GetWidth(), dib.GetHeight()});
    dib.Draw(dc, Rect{3, 5, 40, 30});
    return 0;
}
