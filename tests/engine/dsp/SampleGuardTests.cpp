#include "engine/dsp/SampleGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
using Limits = std::numeric_limits<float>;

std::uint32_t bitsOf(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Every value a sample of real audio can hold, signed zeros and subnormals included, up to
// the bound itself.
const std::vector<float> audioValues{0.0f,
                                     -0.0f,
                                     Limits::denorm_min(),
                                     -Limits::min() * 0.5f,
                                     1e-30f,
                                     0.5f,
                                     -1.0f,
                                     1.0f,
                                     16.0f,
                                     std::nextafter(largestInputSample, 0.0f),
                                     largestInputSample,
                                     -largestInputSample};

const std::vector<float> valuesBeyondAudio{std::nextafter(largestInputSample, Limits::infinity()),
                                           -std::nextafter(largestInputSample, Limits::infinity()),
                                           1e6f,
                                           1e37f,
                                           Limits::max(),
                                           -Limits::max(),
                                           Limits::infinity(),
                                           -Limits::infinity(),
                                           Limits::quiet_NaN(),
                                           -Limits::quiet_NaN()};

// Each value of the table at every position of a block longer than a vector, among audio
// values, on the second of two channels.
void expectEachValueTaken(const std::vector<float>& values, bool silenced)
{
    constexpr int length = 37;
    for (const float value : values)
        for (int position = 0; position < length; ++position)
        {
            std::vector<float> first(length, 0.25f);
            std::vector<float> second(length, -0.75f);
            second[static_cast<size_t>(position)] = value;
            float* channels[] = {first.data(), second.data()};

            EXPECT_EQ(silenceSamplesBeyond(largestInputSample, channels, 2, length), silenced) << value;
            const float expected = silenced ? 0.0f : value;
            for (int i = 0; i < length; ++i)
            {
                EXPECT_EQ(bitsOf(first[static_cast<size_t>(i)]), bitsOf(0.25f));
                EXPECT_EQ(bitsOf(second[static_cast<size_t>(i)]), bitsOf(i == position ? expected : -0.75f))
                    << value << " at " << position;
            }
        }
}
} // namespace

TEST(SampleGuard, AudioUpToTheBoundPassesBitForBit)
{
    expectEachValueTaken(audioValues, false);
}

TEST(SampleGuard, ValuesBeyondTheBoundBecomeSilence)
{
    expectEachValueTaken(valuesBeyondAudio, true);
}

TEST(SampleGuard, StageOutputsLoseOnlyNaNAndInfinities)
{
    float samples[] = {Limits::max(), -Limits::max(),      Limits::infinity(),
                       1e37f,         Limits::quiet_NaN(), -Limits::infinity()};
    float* channels[] = {samples};
    EXPECT_TRUE(silenceNonFiniteSamples(channels, 1, 6));
    EXPECT_EQ(samples[0], Limits::max());
    EXPECT_EQ(samples[1], -Limits::max());
    EXPECT_EQ(samples[2], 0.0f);
    EXPECT_EQ(samples[3], 1e37f);
    EXPECT_EQ(samples[4], 0.0f);
    EXPECT_EQ(samples[5], 0.0f);
    EXPECT_FALSE(silenceNonFiniteSamples(channels, 1, 6));
}
