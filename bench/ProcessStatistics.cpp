#include "ProcessStatistics.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace ProcessStatistics
{
std::int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0, residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

std::set<int> threadIds()
{
    std::set<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ids.insert(std::stoi(entry.path().filename().string()));
    return ids;
}

std::int64_t cpuNanosecondsOfThreads(const std::set<int>& ids)
{
    std::int64_t total = 0;
    for (int id : ids)
    {
        // The first field of schedstat: time spent on a CPU, in nanoseconds.
        std::ifstream schedstat("/proc/self/task/" + std::to_string(id) + "/schedstat");
        std::int64_t onCpu = 0;
        if (schedstat >> onCpu)
            total += onCpu;
    }
    return total;
}

std::chrono::steady_clock::time_point waitUntilThreadsAreIdle(const std::set<int>& ids)
{
    // A busy thread keeps a core busy; an idle JUCE loader only wakes every 10 ms to look at its queue.
    constexpr auto window = std::chrono::milliseconds(20);
    constexpr std::int64_t idleNanosecondsPerWindow = 5'000'000;
    auto windowStart = std::chrono::steady_clock::now();
    auto used = cpuNanosecondsOfThreads(ids);

    for (;;)
    {
        std::this_thread::sleep_for(window);
        const auto nowUsed = cpuNanosecondsOfThreads(ids);

        if (nowUsed - used < idleNanosecondsPerWindow)
            return windowStart;

        used = nowUsed;
        windowStart = std::chrono::steady_clock::now();
    }
}
} // namespace ProcessStatistics
