#include "engine/dsp/SampleGuard.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
// Comparing magnitudes by their bits keeps the scan a single vectorised pass of integer
// operations, whatever floating-point options the build uses. Without the sign bit the bits
// of a float order as its magnitude does, with the infinities and then NaN above every
// finite value; as signed integers they compare in one instruction.
std::int32_t magnitudeBits(float sample) noexcept
{
    std::uint32_t bits;
    std::memcpy(&bits, &sample, sizeof bits);
    return static_cast<std::int32_t>(bits & 0x7fffffffu);
}

bool containsBeyond(std::int32_t limit, const float* samples, int numSamples) noexcept
{
    std::int32_t found = 0;
    for (int i = 0; i < numSamples; ++i)
        found |= static_cast<std::int32_t>(magnitudeBits(samples[i]) > limit);
    return found != 0;
}

bool silenceBeyond(std::int32_t limit, float* const* channels, int numChannels, int numSamples) noexcept
{
    bool silenced = false;
    for (int channel = 0; channel < numChannels; ++channel)
        if (containsBeyond(limit, channels[channel], numSamples))
        {
            silenced = true;
            for (int i = 0; i < numSamples; ++i)
                if (magnitudeBits(channels[channel][i]) > limit)
                    channels[channel][i] = 0.0f;
        }
    return silenced;
}
} // namespace

bool silenceSamplesBeyond(float bound, float* const* channels, int numChannels, int numSamples) noexcept
{
    return silenceBeyond(magnitudeBits(bound), channels, numChannels, numSamples);
}

bool silenceNonFiniteSamples(float* const* channels, int numChannels, int numSamples) noexcept
{
    return silenceBeyond(magnitudeBits(std::numeric_limits<float>::max()), channels, numChannels, numSamples);
}
