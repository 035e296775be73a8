// The sieve-analysis program: the grading of one test record handed over by the main program.
#include "grano/ui/FooApp.h"

int main(int argc, char** argv)
{
    CFooApp app(argc, argv);
    return app.Run();
}
