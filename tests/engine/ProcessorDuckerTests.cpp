#include "SharedProcessorSuite.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
namespace P = ParameterIndex;

constexpr double sampleRate = 44100.0;
constexpr int maximumBlock = 512;
constexpr int length = 44100 * 3 / 2;
constexpr int windowLength = 44100 / 2;
// Loud noise far above a low threshold keeps the ducker well into its reduction.
constexpr float noiseAmplitude = 0.5f;
constexpr float thresholdDecibels = -40.0f;

struct Layout
{
    int inputs;
    const char* name;
};

void PrintTo(const Layout& layout, std::ostream* stream)
{
    *stream << layout.name;
}

class ProcessorDucker : public SharedProcessorSuite<::testing::TestWithParam<Layout>>
{
protected:
    // The same noise through the processor from a fresh preparation, with the given mix.
    juce::AudioBuffer<float> run(bool duckerOn, float dryMix, float wetMix)
    {
        host.restoreDefaultParameters();
        host.setParameter(P::duckerOn, duckerOn ? 1.0f : 0.0f);
        host.setParameter(P::duckerThreshold, normalisedFromRealValue(P::duckerThreshold, thresholdDecibels));
        host.setParameter(P::dryMix, dryMix);
        host.setParameter(P::wetMix, wetMix);
        host.setBlockSizes(HostSimulation::defaultBlockSizes());
        host.prepare(sampleRate, maximumBlock, GetParam().inputs, 2);
        EXPECT_TRUE(host.waitForSelectedRoom());
        host.runSilence(maximumBlock);
        return host.run(input);
    }

    const juce::AudioBuffer<float> input = makeNoise(GetParam().inputs, length, noiseAmplitude, 17u);
};

const Layout layouts[] = {{2, "StereoToStereo"}, {1, "MonoToStereo"}};
INSTANTIATE_TEST_SUITE_P(Table, ProcessorDucker, ::testing::ValuesIn(layouts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// With the room 100 dB down, the output is the dry signal at its own gain, ducked or not.
TEST_P(ProcessorDucker, DrySignalPassesAtItsOwnLevelWhileDucking)
{
    const float dryMix = normalisedFromRealValue(P::dryMix, -6.0f);
    const float dryGain = decibelsToGain(-6.0f);
    const auto output = run(true, dryMix, 0.0f);
    ASSERT_LT(processor->duckerGain.load(), decibelsToGain(-6.0f)) << "the ducker should be ducking";

    for (int channel = 0; channel < 2; ++channel)
    {
        const int inputChannel = juce::jmin(channel, input.getNumChannels() - 1);
        float worst = 0.0f;
        for (int i = 0; i < length; ++i)
            worst = juce::jmax(
                worst, std::abs(output.getSample(channel, i) - dryGain * input.getSample(inputChannel, i)));
        EXPECT_LE(worst, 1e-3f * dryGain * noiseAmplitude) << "channel " << channel;
    }
}

// With the dry signal 100 dB down, the output is the room: Ducker On lowers it on both sides.
TEST_P(ProcessorDucker, DuckerOnLowersTheWetSignalOnBothChannels)
{
    const float fullWet = normalisedFromRealValue(P::wetMix, 0.0f);
    const auto open = run(false, 0.0f, fullWet);
    const auto ducked = run(true, 0.0f, fullWet);

    for (int channel = 0; channel < 2; ++channel)
    {
        const double openLevel = levelInDecibels(open, channel, length - windowLength, windowLength);
        const double duckedLevel = levelInDecibels(ducked, channel, length - windowLength, windowLength);
        ASSERT_GT(openLevel, -40.0) << "the room should be heard";
        EXPECT_LT(duckedLevel, openLevel - 6.0) << "channel " << channel;
    }
}
} // namespace
