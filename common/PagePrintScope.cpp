#include "common/PagePrintScope.h"

namespace {

// Pages are drawn on the thread of the windows, one job at a time.
int g_depth = 0;

} // namespace

PagePrintScope::PagePrintScope()
{
    ++g_depth;
}

PagePrintScope::~PagePrintScope()
{
    --g_depth;
}

bool PagePrintScope::Active()
{
    return g_depth > 0;
}
