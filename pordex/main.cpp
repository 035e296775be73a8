// The material-definition program: the laboratory's own catalogue of material definitions.
#include "pordex/ui/PordexApp.h"

int main(int argc, char** argv)
{
    CPordexApp app(argc, argv);
    return app.Run();
}
