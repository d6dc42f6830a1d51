#pragma once

#include <algorithm>
#include <chrono>

namespace bench
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
// Two seconds of audio per timed run; the fastest of many short runs is the
// one least disturbed by other work on the machine.
constexpr int blocksPerRun = 188;
constexpr int runs = 30;

/** Nanoseconds per stereo sample of the fastest of several runs of processBlock. */
template <typename ProcessBlock>
double nanosecondsPerSample(ProcessBlock&& processBlock)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int block = 0; block < blocksPerRun; ++block)
            processBlock(block);
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / (static_cast<double>(blocksPerRun) * blockSize));
    }
    return best;
}

/** Deterministic noise in [-1, 1). */
struct NoiseSource
{
    unsigned state = 22222u;

    float next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};
} // namespace bench
