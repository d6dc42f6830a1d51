#pragma once

#include <chrono>
#include <cstdint>
#include <set>

// What the operating system says about this process (Linux /proc).
namespace ProcessStatistics
{
// Resident memory of the process, in bytes.
std::int64_t residentBytes();

// The identifiers of the process's threads.
std::set<int> threadIds();

// Nanoseconds on a CPU so far, summed over the given threads (those still running).
std::int64_t cpuNanosecondsOfThreads(const std::set<int>& ids);

// Waits until the given threads have stopped using the CPU (less than a quarter of a core over
// 20 ms) and returns when the first such quiet window began.
std::chrono::steady_clock::time_point waitUntilThreadsAreIdle(const std::set<int>& ids);
} // namespace ProcessStatistics
