// The mix-design program: one mix of up to 20 materials, balanced to 100 %.
#include "zelk/ui/ZelkApp.h"

int main(int argc, char** argv)
{
    CZelkApp app(argc, argv);
    return app.Run();
}
