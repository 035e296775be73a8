#include "common/PagePrintScope.h"

#include <atomic>

namespace {

// Pages are drawn on the thread of the windows, one job at a time.
std::atomic<int> g_depth{0};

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
    return g_depth.load() > 0;
}
