/*
 * Checks the helpers that spread work over threads: running numbered parts, handing jobs to a
 * group and joining it, and choosing how many threads a job gets. The jobs write to shared atomic
 * counters, which the tests read only once RunParts or Join has returned.
 */
#include "common/platform/WorkerThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(WorkerThreads, RunPartsRunsEveryPartOnceAndReturnsWhenAllHaveRun)
{
    for (const std::size_t count : {0u, 1u, 3u, 64u}) {
        // Sized once and never grown, because atomics can be neither copied nor moved.
        std::vector<std::atomic<int>> runs(count);
        RunParts(count, [&runs](std::size_t k) { runs[k].fetch_add(1); });
        for (std::size_t k = 0; k < count; ++k)
            EXPECT_EQ(runs[k].load(), 1) << count << " parts, part " << k;
    }
}

TEST(WorkerThreads, JoinWaitsForTheWorkHandedOver)
{
    std::atomic<int> done{0};
    WorkerThreads workers;
    for (int k = 0; k < 4; ++k)
        workers.Run([&done] {
            // The pause makes it likely that jobs still run when Join is called; a Join that did
            // not wait would then read less than 4.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done.fetch_add(1);
        });
    workers.Join();
    EXPECT_EQ(done.load(), 4);
    // A group joined can take work again.
    workers.Run([&done] { done.fetch_add(1); });
    workers.Join();
    EXPECT_EQ(done.load(), 5);
}

TEST(WorkerThreads, ThreadsForGivesEachThreadItsLeastShare)
{
    // hardware_concurrency may return 0 when the number is unknown; that counts as one core here.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    struct Case
    {
        std::size_t items;
        std::size_t leastPerThread;
        std::size_t most;
        std::size_t expected;
    } const cases[] = {
        {0, 100, 8, 1},                                    // nothing to do: still one
        {99, 100, 8, 1},                                   // less than one share
        {250, 100, 8, std::min<std::size_t>(2, cores)},    // two whole shares
        {100000, 100, 8, std::min<std::size_t>(8, cores)}, // capped by most
        {100000, 100, 1, 1},
        {5, 0, 8, std::min<std::size_t>(5, cores)}, // no least share: one item each
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThreadsFor(c.items, c.leastPerThread, c.most), c.expected)
            << c.items << " / " << c.leastPerThread << " (most " << c.most << ")";
    EXPECT_EQ(ThreadsFor(std::size_t(1) << 40, 1), cores);
}

} // namespace
