#include "HostSimulation.h"

#include <gtest/gtest.h>

namespace
{
namespace P = ParameterIndex;

constexpr int maximumBlock = 512;
constexpr int priming = 16384;

// A fresh preparation and a long silence put every state of the chain back where it
// was, so that runs that differ in one setting can be compared sample by sample.
juce::AudioBuffer<float> runAfterPriming(HostSimulation& host, const juce::AudioBuffer<float>& input,
                                         int inputs, int outputs)
{
    host.prepare(44100.0, maximumBlock, inputs, outputs);
    EXPECT_TRUE(host.waitForSelectedRoom());
    host.runSilence(priming);
    return host.run(input);
}

// Left and right differ, so that a swap or a mono fold would show.
juce::AudioBuffer<float> unevenStereoImpulses(int length)
{
    auto input = makeSilence(2, length);
    input.setSample(0, 50, 1.0f);
    input.setSample(1, 170, -0.5f);
    return input;
}

// The wet part of an output channel: the output less the dry input at its gain.
std::vector<float> wetPart(const juce::AudioBuffer<float>& output, const juce::AudioBuffer<float>& input,
                           int channel, float dryGain)
{
    std::vector<float> wet(static_cast<size_t>(output.getNumSamples()));
    for (int i = 0; i < output.getNumSamples(); ++i)
        wet[static_cast<size_t>(i)] = output.getSample(channel, i) - dryGain * input.getSample(channel, i);
    return wet;
}

float largestDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    float worst = 0.0f;
    for (size_t i = 0; i < a.size(); ++i)
        worst = juce::jmax(worst, std::abs(a[i] - b[i]));
    return worst;
}

float peakOfValues(const std::vector<float>& values)
{
    float peak = 0.0f;
    for (float v : values)
        peak = juce::jmax(peak, std::abs(v));
    return peak;
}

class ProcessorStereo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.restoreDefaultParameters();
        host.setParameter(P::fatnessMix, 0.0f);
        host.setBlockSizes(HostSimulation::defaultBlockSizes());
    }

    static OrvoAudioProcessor* processor;
    static std::unique_ptr<HostSimulation> simulation;
    HostSimulation& host = *simulation;

    static void SetUpTestSuite()
    {
        processor = new OrvoAudioProcessor();
        simulation = std::make_unique<HostSimulation>(*processor);
        // After construction the Spread's band delays glide from their starting values
        // over many blocks; every later preparation snaps them to their targets.
        simulation->prepare(44100.0, maximumBlock);
        simulation->runSilence(maximumBlock);
    }

    static void TearDownTestSuite()
    {
        simulation.reset();
        delete processor;
    }
};

OrvoAudioProcessor* ProcessorStereo::processor = nullptr;
std::unique_ptr<HostSimulation> ProcessorStereo::simulation;

TEST_F(ProcessorStereo, WidthActsOnTheWetSignalOnly)
{
    const int length = 44100;
    const auto input = unevenStereoImpulses(length);
    const float dryGain = decibelsToGain(processor->getParameterValue(P::dryMix));

    host.setParameter(P::stereoWidth, 1.0f);
    const auto full = runAfterPriming(host, input, 2, 2);
    host.setParameter(P::stereoWidth, 0.5f);
    const auto mono = runAfterPriming(host, input, 2, 2);
    host.setParameter(P::stereoWidth, 0.0f);
    const auto swapped = runAfterPriming(host, input, 2, 2);

    const auto fullLeft = wetPart(full, input, 0, dryGain);
    const auto fullRight = wetPart(full, input, 1, dryGain);
    const float peak = juce::jmax(peakOfValues(fullLeft), peakOfValues(fullRight));
    ASSERT_GT(peak, 0.0f);
    ASSERT_GT(largestDifference(fullLeft, fullRight), 0.1f * peak) << "the wet signal should be stereo";

    // With the dry signal taken off at its own gain, what is left is the wet signal alone.
    EXPECT_LE(largestDifference(wetPart(mono, input, 0, dryGain), wetPart(mono, input, 1, dryGain)),
              1e-6f * peak);
    EXPECT_LE(largestDifference(wetPart(swapped, input, 0, dryGain), fullRight), 1e-5f * peak);
    EXPECT_LE(largestDifference(wetPart(swapped, input, 1, dryGain), fullLeft), 1e-5f * peak);
}

TEST_F(ProcessorStereo, MonoInputGivesTheSameDryOnBothOutputsAndAStereoWet)
{
    const int length = 44100;
    const auto input = makeImpulse(1, length, 50);

    host.setParameter(P::wetMix, 0.0f);
    const auto dryOnly = runAfterPriming(host, input, 1, 2);
    for (int i = 0; i < length; ++i)
    {
        ASSERT_NEAR(dryOnly.getSample(0, i), input.getSample(0, i), 1e-4f) << i;
        ASSERT_NEAR(dryOnly.getSample(1, i), input.getSample(0, i), 1e-4f) << i;
    }

    host.setParameter(P::wetMix, 0.66875f);
    host.setParameter(P::dryMix, 0.0f);
    const auto wetOnly = runAfterPriming(host, input, 1, 2);
    float difference = 0.0f;
    for (int i = 0; i < length; ++i)
        difference = juce::jmax(difference, std::abs(wetOnly.getSample(0, i) - wetOnly.getSample(1, i)));
    EXPECT_GT(difference, 0.1f * juce::jmax(peakOf(wetOnly, 0), peakOf(wetOnly, 1)));
}

// Input Gain moved from 0 to +24 dB: both channels get the same gain at every frame of
// the 256-frame ramp, and the ramp arrives at +24 dB.
TEST_F(ProcessorStereo, InputGainRampIsSharedByBothChannels)
{
    host.setParameter(P::wetMix, 0.0f);
    host.prepare(44100.0, maximumBlock, 2, 2);
    host.setBlockSizes({512});
    host.runSilence(2048);

    const int length = 1024;
    auto input = makeSilence(2, length);
    for (int i = 0; i < length; ++i)
    {
        input.setSample(0, i, 0.01f);
        input.setSample(1, i, -0.004f);
    }
    processor->inputPeak = 0.0f;
    host.setParameter(P::inputGain, 1.0f);
    const auto output = host.run(input);

    float previousGain = 0.0f;
    for (int i = 0; i < length; ++i)
    {
        const float left = output.getSample(0, i) / 0.01f;
        const float right = output.getSample(1, i) / -0.004f;
        ASSERT_NEAR(left, right, 1e-3f * left) << i;
        ASSERT_GE(left, previousGain - 1e-3f) << i;
        previousGain = left;
    }
    EXPECT_NEAR(output.getSample(0, 300) / 0.01f, 15.8489f, 0.01f);
    EXPECT_NEAR(output.getSample(0, 0) / 0.01f, decibelsToGain(24.0f / 256.0f), 1e-3f);
    EXPECT_NEAR(processor->inputPeak.load(), 0.01f * 15.8489f, 1e-4f);
}

// While off, the ducker follows the dry signal without touching the wet one; switched
// on, its very first gain already holds the reduction built up meanwhile.
TEST_F(ProcessorStereo, DuckerListensWhileOffAndActsOnceOn)
{
    host.prepare(44100.0, maximumBlock, 2, 2);
    host.setBlockSizes({512});
    host.runSilence(2048);
    processor->duckerGain = 1.0f;

    const int loud = 22050;
    auto dc = makeSilence(2, loud);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < loud; ++i)
            dc.setSample(channel, i, 0.5f);
    host.run(dc);
    EXPECT_EQ(processor->duckerGain.load(), 1.0f);

    // Sidechain (0.5 + 0.5) x 0.707, half of its overshoot above the threshold taken off.
    const float threshold = processor->getParameterValue(P::duckerThreshold);
    const float level = 20.0f * std::log10(0.707f);
    const float steadyGain = std::pow(10.0f, -0.5f * (level - threshold) / 20.0f);

    host.setParameter(P::duckerOn, 1.0f);
    host.setBlockSizes({64});
    auto shortBlock = dc;
    shortBlock.setSize(2, 64, true);
    host.run(shortBlock);
    EXPECT_NEAR(processor->duckerGain.load(), steadyGain, 0.01f * steadyGain);

    // Off again: the meter value stays where it was, though the ducker keeps listening.
    host.setParameter(P::duckerOn, 0.0f);
    host.runSilence(8192);
    EXPECT_NEAR(processor->duckerGain.load(), steadyGain, 0.01f * steadyGain);
}
} // namespace
