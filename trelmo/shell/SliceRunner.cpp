#include "trelmo/shell/SliceRunner.h"

#include <system_error>
#include <thread>
#include <vector>

void RunSlices(std::size_t count, const std::function<void(std::size_t)>& slice)
{
    std::vector<std::thread> workers;
    std::size_t k = 1;
    for (; k < count; ++k) {
        try {
            workers.emplace_back(slice, k);
        } catch (const std::system_error&) {
            break; // no more threads to be had: the rest is done here
        }
    }
    if (count > 0)
        slice(0);
    for (; k < count; ++k)
        slice(k);
    for (std::thread& worker : workers)
        worker.join();
}
