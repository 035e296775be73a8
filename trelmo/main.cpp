// The main program: the plant's test records in a list, with their test parts.
#include "trelmo/ui/QaloWinApp.h"

int main(int argc, char** argv)
{
#ifdef QALO_PLANT_EDITION
    // The plant's own edition may change data.
    constexpr bool editGranted = true;
#else
    constexpr bool editGranted = false;
#endif
    CQaloWinApp app(argc, argv, editGranted);
    return app.Run();
}
