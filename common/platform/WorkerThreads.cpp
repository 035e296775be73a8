/*
 * Spreads work over threads and waits for it, falling back to the calling thread when none can be
 * started.
 */
#include "common/platform/WorkerThreads.h"

#include <algorithm>
#include <system_error>

void WorkerThreads::Run(std::function<void()> work)
{
    try {
        // Passed as a copy, so work can still be called below if the start fails.
        m_threads.emplace_back(work);
    } catch (const std::system_error&) {
        work(); // no thread to be had: done here
    }
}

void WorkerThreads::Join()
{
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}

std::size_t ThreadsFor(std::size_t items, std::size_t leastPerThread, std::size_t most)
{
    // hardware_concurrency may return 0 when the count is unknown.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t worth = items / std::max<std::size_t>(1, leastPerThread);
    // On 8 cores, 1000 items at 300 per thread give 3; 100 items give 0, raised to 1.
    return std::max<std::size_t>(1, std::min({cores, most, worth}));
}

void RunParts(std::size_t count, const std::function<void(std::size_t)>& part)
{
    WorkerThreads workers;
    // Capturing part by reference holds because the destructor of workers joins before this
    // function returns.
    for (std::size_t k = 1; k < count; ++k)
        workers.Run([&part, k] { part(k); });
    if (count > 0)
        part(0);
}
