/*
 * Builds, once and on first use, the list of responses to render: one entry per room, pattern and
 * placement. Each entry carries a frame count from a fixed table and a target file size. Each size
 * is the sample data plus a header that grows linearly with length in two-byte steps, so the
 * shortest file, the longest file and the total all hit fixed byte counts. Any even leftover is
 * handed out two bytes at a time to the entries in between.
 */
#include "ResponseCatalogue.h"

#include "Rooms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace roommodel
{

namespace
{

// Frames per response, per room: njure li, mi, si, omni li, mi, si.
constexpr std::array<std::array<int, 6>, 10> framesPerRoom{{
    {40082, 40190, 40375, 46662, 45573, 44493},
    {17883, 20547, 17767, 19363, 22739, 16150},
    {18959, 18292, 16708, 20809, 19671, 18499},
    {14922, 13545, 12324, 15367, 12947, 12481},
    {18157, 16308, 16905, 14149, 14884, 15062},
    {16685, 14762, 11438, 14017, 14932, 16956},
    {30746, 32445, 38367, 31680, 29917, 44223},
    {33077, 28621, 24966, 33533, 30963, 24812},
    {61521, 54752, 47429, 51824, 52012, 52653},
    {36000, 36955, 32146, 37205, 34417, 35485},
}};

// The shortest and the longest file and the whole set have these sizes; the headers in between grow
// with the response length so that all three hold at once.
constexpr std::int64_t shortestFileBytes = 69812;
constexpr std::int64_t longestFileBytes = 370712;
constexpr std::int64_t totalFileBytes = 10077046;
constexpr std::int64_t bytesPerFrame = 6; // two channels of 24 bits

void assignFileSizes(std::vector<ResponseEntry>& entries)
{
    // min_element and max_element return the first of several equal lengths, so ties pick the
    // earliest entry.
    const auto byLength = [](const ResponseEntry& a, const ResponseEntry& b)
    { return a.numFrames < b.numFrames; };
    const auto shortest = std::min_element(entries.begin(), entries.end(), byLength);
    const auto longest = std::max_element(entries.begin(), entries.end(), byLength);

    const std::int64_t minFrames = shortest->numFrames;
    const std::int64_t frameSpan = longest->numFrames - minFrames;
    const std::int64_t minHeader = shortestFileBytes - bytesPerFrame * minFrames;
    const std::int64_t maxHeader = longestFileBytes - bytesPerFrame * longest->numFrames;
    // With the table's extremes of 11438 and 61521 frames, the headers are 1184 and 1586 bytes,
    // 201 two-byte steps apart.
    const std::int64_t headerSteps = (maxHeader - minHeader) / 2; // headers stay even, like every RIFF chunk

    std::int64_t total = 0;

    for (auto& entry : entries)
    {
        const std::int64_t frames = entry.numFrames;
        // Rounds headerSteps times (frames - minFrames) / frameSpan to the nearest integer, halves
        // going up, so the shortest entry gets 0 steps and the longest gets all of them.
        const auto steps = (2 * headerSteps * (frames - minFrames) + frameSpan) / (2 * frameSpan);
        entry.fileSizeBytes = (int) (bytesPerFrame * frames + minHeader + 2 * steps);
        total += entry.fileSizeBytes;
    }

    auto remainder = totalFileBytes - total;

    // The leftover is spent only in two-byte steps, so a negative or odd leftover cannot be met
    // and stops the build.
    if (remainder < 0 || remainder % 2 != 0)
        throw std::logic_error("file size budget cannot be met");

    for (auto it = entries.begin(); it != entries.end() && remainder > 0; ++it)
    {
        // The shortest and longest entries keep their exact sizes, so those two fixed byte counts
        // still hold.
        if (it == shortest || it == longest)
            continue;

        it->fileSizeBytes += 2;
        remainder -= 2;
    }
}

std::vector<ResponseEntry> buildCatalogue()
{
    // Index 0 is cardioid and 1 is omni; the frame table's columns follow the same order, three
    // placements per pattern.
    static constexpr const char* patternNames[] = {"njure", "omni"};
    static constexpr const char* placementNames[] = {"li", "mi", "si"};

    const auto& rooms = allRooms();
    std::vector<ResponseEntry> entries;

    for (int room = 0; room < (int) rooms.size(); ++room)
        for (int pattern = 0; pattern < 2; ++pattern)
            for (int placement = 0; placement < numPlacements; ++placement)
            {
                ResponseEntry entry;
                entry.fileName = rooms[(size_t) room].fileStem + "_" + patternNames[pattern] + "_" +
                                 placementNames[placement] + ".wav";
                entry.roomIndex = room;
                entry.pattern = pattern == 0 ? MicPattern::cardioid : MicPattern::omni;
                entry.placement = placement;
                entry.numFrames = framesPerRoom[(size_t) room][(size_t) (3 * pattern + placement)];
                entry.fileSizeBytes = 0;
                entries.push_back(entry);
            }

    assignFileSizes(entries);
    return entries;
}

} // namespace

const std::vector<ResponseEntry>& responseCatalogue()
{
    // Built on the first call; a logic_error thrown while building propagates to that caller.
    static const std::vector<ResponseEntry> entries = buildCatalogue();
    return entries;
}

} // namespace roommodel
