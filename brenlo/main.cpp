// The statistics program: lists, shows, prints and exports the statistics files of the main
// program.
#include "brenlo/ui/BrenloApp.h"

int main(int argc, char** argv)
{
    CBrenloApp app(argc, argv);
    return app.Run();
}
