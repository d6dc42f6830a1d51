#include "SharedProcessorSuite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace
{
namespace P = ParameterIndex;

constexpr double sampleRate = 44100.0;
constexpr int blockSize = 512;
constexpr int noiseBefore = 44100;
constexpr int noiseAfter = 2 * 44100;
// The bad sample sits inside the block that follows the first second of noise.
constexpr int badBlockStart = (noiseBefore / blockSize + 1) * blockSize;
constexpr int badSamplePosition = badBlockStart + 200;
constexpr int badBlockEnd = badBlockStart + blockSize;
constexpr int totalLength = badBlockEnd + noiseAfter;
constexpr int windowLength = 44100 / 4;

struct Layout
{
    int inputs;
    int outputs;
    const char* name;
};

struct BadValue
{
    float value;
    const char* name;
};

const Layout layouts[] = {{2, 2, "StereoToStereo"}, {1, 2, "MonoToStereo"}, {1, 1, "MonoToMono"}};
const BadValue badValues[] = {{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                              {std::numeric_limits<float>::infinity(), "PlusInfinity"},
                              {-std::numeric_limits<float>::infinity(), "MinusInfinity"}};

void PrintTo(const Layout& layout, std::ostream* stream)
{
    *stream << layout.name;
}

void PrintTo(const BadValue& bad, std::ostream* stream)
{
    *stream << bad.name;
}

using NonFiniteCase = std::tuple<Layout, bool, BadValue>;

class ProcessorNonFiniteInput : public SharedProcessorSuite<::testing::TestWithParam<NonFiniteCase>>
{
protected:
    static void SetUpTestSuite()
    {
        SharedProcessorSuite::SetUpTestSuite();
        // After construction the Spread's band delays glide from their starting values;
        // every later preparation snaps them to their targets.
        simulation->prepare(sampleRate, blockSize);
        simulation->runSilence(blockSize);
    }

    // Noise, then the same noise with one sample spoiled when a bad value is given, from a
    // fresh preparation so that the clean and the spoiled run start from the same state.
    juce::AudioBuffer<float> runFromPreparation(std::optional<float> badValue)
    {
        const auto& [layout, duckerOn, bad] = GetParam();
        host.restoreDefaultParameters();
        // The dry signal 100 dB down: what is heard is the room.
        host.setParameter(P::dryMix, 0.0f);
        host.setParameter(P::duckerOn, duckerOn ? 1.0f : 0.0f);
        // The Fatness LFO keeps its phase across preparations; without it both runs match.
        host.setParameter(P::fatnessMix, 0.0f);
        host.setBlockSizes({blockSize});
        host.prepare(sampleRate, blockSize, layout.inputs, layout.outputs);
        EXPECT_TRUE(host.waitForSelectedRoom());
        host.runSilence(blockSize);

        auto input = makeNoise(layout.inputs, totalLength, 0.5f, 91u);
        if (badValue)
            input.setSample(layout.inputs - 1, badSamplePosition, *badValue);
        return host.run(input);
    }
};

std::string caseName(const ::testing::TestParamInfo<NonFiniteCase>& testCase)
{
    const Layout& layout = std::get<0>(testCase.param);
    const bool duckerOn = std::get<1>(testCase.param);
    return std::string(layout.name) + (duckerOn ? "DuckerOn" : "DuckerOff") +
           std::get<2>(testCase.param).name;
}

INSTANTIATE_TEST_SUITE_P(Table, ProcessorNonFiniteInput,
                         ::testing::Combine(::testing::ValuesIn(layouts), ::testing::Bool(),
                                            ::testing::ValuesIn(badValues)),
                         caseName);

// A bad sample from the plug-in before this one is taken as silence: the output stays
// finite and the room goes on at the level of a clean run, at once and for good.
TEST_P(ProcessorNonFiniteInput, OneBadSampleLeavesTheRoomAsACleanRunHasIt)
{
    const auto& [layout, duckerOn, bad] = GetParam();
    const auto clean = runFromPreparation(std::nullopt);
    const auto spoiled = runFromPreparation(bad.value);

    EXPECT_TRUE(allFinite(spoiled));
    EXPECT_TRUE(std::isfinite(processor->inputPeak.load()));
    EXPECT_TRUE(std::isfinite(processor->outputPeakLeft.load()));
    EXPECT_TRUE(std::isfinite(processor->outputPeakRight.load()));
    EXPECT_TRUE(std::isfinite(processor->duckerGain.load()));

    for (int channel = 0; channel < layout.outputs; ++channel)
        for (const int start : {badBlockEnd, totalLength - windowLength})
        {
            const double cleanLevel = levelInDecibels(clean, channel, start, windowLength);
            ASSERT_GT(cleanLevel, -60.0) << "the room should be heard";
            EXPECT_NEAR(levelInDecibels(spoiled, channel, start, windowLength), cleanLevel, 0.1)
                << "channel " << channel << ", window from " << start;
        }
}
} // namespace
