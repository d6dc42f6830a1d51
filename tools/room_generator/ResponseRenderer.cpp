#include "ResponseRenderer.h"

#include "DiffuseTailRenderer.h"
#include "ImageSourceRenderer.h"
#include "MicrophonePair.h"
#include "PortableMath.h"
#include "ReverberationModel.h"
#include "Rooms.h"

#include <algorithm>
#include <cmath>

namespace roommodel
{

namespace
{

// The direct sound arrives this long after the first frame; what propagation adds beyond that is cut,
// as when a recorded response is trimmed to its onset.
constexpr double directSoundOffset = 0.002;

// The early part is specular for two mean free paths after the direct sound and hands over to the diffuse
// tail by eight, when a small room's reflections have long since merged into a dense field.
constexpr double crossfadeStartPaths = 2.0;
constexpr double crossfadeEndPaths = 8.0;

constexpr double fadeOutShare = 0.15;
constexpr double peakLevel = 0.891250938; // -1 dBFS

constexpr int workingPad = 4096;

std::uint64_t seedFor(const ResponseEntry& entry, std::uint64_t purpose)
{
    // Both patterns at one placement share their room's image jitter and tail noise, so they differ only
    // by the microphones, as two pairs at the same spot would.
    return 0x4f72766f00000000ull + purpose * 0x10000ull +
           (std::uint64_t)(entry.roomIndex * numPlacements + entry.placement);
}

void fadeOutAndNormalise(StereoResponse& response)
{
    const auto numFrames = response.left.size();
    const auto fadeLength = (size_t) std::lround((double) numFrames * fadeOutShare);
    const auto fadeStart = numFrames - fadeLength;
    constexpr double pi = 3.14159265358979323846;

    for (auto* channel : {&response.left, &response.right})
    {
        for (size_t i = 0; i < fadeLength; ++i)
            (*channel)[fadeStart + i] *=
                0.5 * (1.0 + portableCos(pi * (double) (i + 1) / (double) fadeLength));

        channel->back() = 0.0;
    }

    double peak = 0.0;

    for (auto* channel : {&response.left, &response.right})
        for (auto sample : *channel)
            peak = std::max(peak, std::abs(sample));

    for (auto* channel : {&response.left, &response.right})
        for (auto& sample : *channel)
            sample *= peakLevel / peak;
}

} // namespace

StereoResponse ResponseRenderer::render(const ResponseEntry& entry)
{
    const auto& room = allRooms()[(size_t) entry.roomIndex];
    const auto listener = room.listeners[(size_t) entry.placement];
    const auto capsules = capsulePairFacing(listener, room.source);

    const auto directTime = std::min((capsules[0].position - room.source).length(),
                                     (capsules[1].position - room.source).length()) /
                            speedOfSound;

    const ResponseTimeline timeline{std::max(0.0, directTime - directSoundOffset), workingPad,
                                    entry.numFrames, workingPad};

    const auto pathTime = meanFreePath(room) / speedOfSound;
    const EarlyToLateCrossfade crossfade{directTime + crossfadeStartPaths * pathTime,
                                         directTime + crossfadeEndPaths * pathTime};

    for (auto& channel : bandSignals)
        for (auto& band : channel)
            band.assign((size_t) timeline.workingLength(), 0.0);

    addEarlyReflections(room, entry.pattern, capsules, timeline, crossfade, seedFor(entry, 1), bandSignals);
    addDiffuseTail(room, entry.pattern, timeline, crossfade, seedFor(entry, 2), bandSignals);

    StereoResponse response;
    const auto first = (std::ptrdiff_t) timeline.leadingPad;
    const auto last = first + entry.numFrames;

    for (size_t channel = 0; channel < 2; ++channel)
    {
        const auto& combined = combiner.combine(bandSignals[channel]);
        (channel == 0 ? response.left : response.right)
            .assign(combined.begin() + first, combined.begin() + last);
    }

    fadeOutAndNormalise(response);
    return response;
}

} // namespace roommodel
