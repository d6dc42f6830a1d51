#include "engine/dsp/NonFiniteInput.h"

#include <cstdint>
#include <cstring>

namespace
{
// NaN and the infinities are the floats with every exponent bit set. Testing the bits rather
// than the value keeps the scan a single vectorised pass of integer operations, whatever
// floating-point options the build uses.
constexpr std::uint32_t exponentBits = 0x7f800000u;

std::uint32_t nonFiniteFlag(float sample) noexcept
{
    std::uint32_t bits;
    std::memcpy(&bits, &sample, sizeof bits);
    return static_cast<std::uint32_t>((bits & exponentBits) == exponentBits);
}

bool containsNonFinite(const float* samples, int numSamples) noexcept
{
    std::uint32_t found = 0;
    for (int i = 0; i < numSamples; ++i)
        found |= nonFiniteFlag(samples[i]);
    return found != 0;
}
} // namespace

void silenceNonFiniteSamples(float* const* channels, int numChannels, int numSamples) noexcept
{
    for (int channel = 0; channel < numChannels; ++channel)
        if (containsNonFinite(channels[channel], numSamples))
            for (int i = 0; i < numSamples; ++i)
                if (nonFiniteFlag(channels[channel][i]) != 0)
                    channels[channel][i] = 0.0f;
}
