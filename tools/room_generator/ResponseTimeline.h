#pragma once

#include "FrequencyBands.h"

#include <array>
#include <vector>

namespace roommodel
{

/** One signal per band; the bands are summed by combineBands once everything has been added. */
using BandSignals = std::array<std::vector<double>, numBands>;
using StereoBandSignals = std::array<BandSignals, 2>;

/** Maps time since the source emitted its impulse onto positions in the working buffers. The working
    buffers have room before and after the finished response so that the zero-phase band filters settle
    outside it. */
struct ResponseTimeline
{
    double timeShift; // seconds of propagation cut from the front of the response
    int leadingPad;   // working samples before the first frame of the response
    int numFrames;    // frames of the finished response
    int trailingPad;  // working samples after its last frame

    int workingLength() const { return leadingPad + numFrames + trailingPad; }
    double positionOf(double emissionTime) const
    {
        return (emissionTime - timeShift) * sampleRate + leadingPad;
    }
    double emissionTimeAt(int index) const { return (index - leadingPad) / sampleRate + timeShift; }
};

/** Early reflections hand over to the diffuse tail between `start` and `end` (emission time). The two
    parts are uncorrelated, so the gains are power-complementary: cos and sin of the same angle. */
struct EarlyToLateCrossfade
{
    double start;
    double end;

    double earlyGain(double emissionTime) const;
    double lateGain(double emissionTime) const;

private:
    double progress(double emissionTime) const; // 0 before the start, 1 after the end
};

} // namespace roommodel
