#include "ProcessStatistics.h"

#include <filesystem>
#include <fstream>
#include <string>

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
} // namespace ProcessStatistics
