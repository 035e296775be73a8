#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// Work handed to threads of their own and waited for together. When the system gives no
// further thread, the work runs on the calling thread at once, so every piece runs exactly once.
class WorkerThreads
{
public:
    WorkerThreads() = default;
    ~WorkerThreads() { Join(); }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    void Run(std::function<void()> work);
    // Waits for everything handed to Run so far.
    void Join();

private:
    std::vector<std::thread> m_threads;
};

// Threads worth using for `items` of work when a thread is worth its start only for at least
// `leastPerThread` of them: at least one, at most `most` and the machine's cores.
std::size_t ThreadsFor(std::size_t items, std::size_t leastPerThread, std::size_t most = SIZE_MAX);

// Runs part(0) .. part(count - 1): part(0) on the calling thread, the others on threads of their
// own; returns when all have run.
void RunParts(std::size_t count, const std::function<void(std::size_t)>& part);
