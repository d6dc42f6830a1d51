#include "HostSimulation.h"
#include "OrvoAudioProcessorProbe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
namespace P = ParameterIndex;

// Steps a JUCE ramp takes to a new target.
int stepsToNewTarget(juce::SmoothedValue<float>& ramp)
{
    const float target = ramp.getTargetValue();
    ramp.setTargetValue(target - 10.0f);
    int steps = 0;
    while (ramp.isSmoothing())
    {
        ramp.getNextValue();
        ++steps;
    }
    ramp.setCurrentAndTargetValue(target);
    return steps;
}

bool sameCoefficients(const juce::IIRCoefficients& a, const juce::IIRCoefficients& b)
{
    return std::equal(std::begin(a.coefficients), std::end(a.coefficients), std::begin(b.coefficients));
}

struct PreparationCase
{
    double hostRate;
    int maximumBlock;
    double internalRate;
    int mixRampSteps;
    int preDelaySlots;
};

TEST(ProcessorPreparation, SizesBuffersRampsAndLinesForTheInternalRate)
{
    const PreparationCase cases[] = {
        {48000.0, 512, 48000.0, 480, 100800},
        {44100.0, 256, 44100.0, 441, 92610},
        {22050.0, 128, 44100.0, 441, 92610}, // below 44.1 kHz the chain runs at 44.1 kHz
    };

    OrvoAudioProcessor processor;
    const OrvoAudioProcessorProbe probe(processor);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hostRate << " Hz, " << c.maximumBlock);
        processor.prepareToPlay(c.hostRate, c.maximumBlock);
        const int length = c.maximumBlock + 1024;
        const auto rate = static_cast<float>(c.internalRate);

        EXPECT_EQ(processor.internalSampleRate, c.internalRate);
        EXPECT_EQ(probe.dryBuffer().getNumChannels(), 2);
        EXPECT_EQ(probe.dryBuffer().getNumSamples(), length);
        EXPECT_EQ(probe.wetBuffer().getNumSamples(), length);
        EXPECT_EQ(probe.frameBufferCapacity(), length);
        EXPECT_EQ(probe.preDelay().getCapacity(), c.preDelaySlots);
        EXPECT_EQ(stepsToNewTarget(probe.dryGainRamp()), c.mixRampSteps);
        EXPECT_EQ(stepsToNewTarget(probe.wetGainRamp()), c.mixRampSteps);

        // Everything else is prepared for the internal rate too.
        EXPECT_EQ(probe.spread().getSampleRate(), rate);
        EXPECT_FLOAT_EQ(probe.fatness().getMaximumDepth().lane(0), rate * 0.004195011f);
        EXPECT_FLOAT_EQ(probe.ducker().getAttackCoefficient(),
                        1.0f - std::exp(-1.0f / (0.00238579202f * rate)));

        // The cut filters start with Q 0.55 at the ramps' targets, and nothing is ramping.
        const auto lowPass = juce::IIRCoefficients::makeLowPass(c.internalRate, 20000.0, 0.55);
        const auto highPass = juce::IIRCoefficients::makeHighPass(c.internalRate, 20.0, 0.55);
        for (int filter = 0; filter < 4; ++filter)
            EXPECT_TRUE(
                sameCoefficients(probe.cutFilter(filter).getCoefficients(), filter < 2 ? lowPass : highPass))
                << "filter " << filter;
        for (const auto* ramp : probe.ramps())
            EXPECT_FALSE(ramp->isRamping());
    }
}

TEST(ProcessorPreparation, ASmallerBlockSizeKeepsTheLargerFrameBuffer)
{
    OrvoAudioProcessor processor;
    const OrvoAudioProcessorProbe probe(processor);
    processor.prepareToPlay(44100.0, 2048);
    const Float4* larger = probe.frameBuffer();
    processor.prepareToPlay(44100.0, 64);
    EXPECT_EQ(probe.frameBuffer(), larger);
    EXPECT_EQ(probe.frameBufferCapacity(), 64 + 1024);
}

// The Spread Type and the room are applied by the first block, whatever they are.
TEST(ProcessorPreparation, TheFirstBlockAppliesSpreadTypeAndRoom)
{
    OrvoAudioProcessor processor;
    const OrvoAudioProcessorProbe probe(processor);
    for (auto* parameter : processor.getParameters())
        EXPECT_EQ(parameter->getValue(), parameter->getDefaultValue());
    EXPECT_EQ(probe.currentSpreadType(), -1);
    EXPECT_EQ(probe.currentImpulseResponseIndex(), -1);
    EXPECT_EQ(processor.duckerGain.load(), 1.0f);

    HostSimulation host(processor);
    host.setChoice(P::spreadType, 2);
    host.setChoice(P::roomMicPattern, 1);
    host.setParameter(P::room, 1.0f);
    host.prepare(44100.0, 256);
    EXPECT_EQ(probe.currentSpreadType(), 2); // preparation applies it already
    host.runSilence(256);
    EXPECT_EQ(probe.currentImpulseResponseIndex(), 56 - 2); // Room 9, Cardioid, "Type A"
    EXPECT_EQ(processor.getImpulseResponseIndex(), 54);
}

// Outside the host's promises: a block before any preparation is left alone, and one
// longer than the buffers is processed in parts instead of overrunning them.
TEST(ProcessorPreparation, UnpreparedAndOversizedBlocksAreSafe)
{
    OrvoAudioProcessor processor;
    auto buffer = makeNoise(2, 300, 0.5f, 1u);
    const auto untouched = buffer;
    juce::MidiBuffer midi;
    processor.processBlock(buffer, midi);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(buffer.getSample(0, i), untouched.getSample(0, i));

    HostSimulation host(processor);
    host.prepare(44100.0, 64);
    ASSERT_TRUE(host.waitForSelectedRoom());
    auto oversized = makeNoise(2, 5000, 0.5f, 2u);
    processor.processBlock(oversized, midi);
    EXPECT_TRUE(allFinite(oversized));
    EXPECT_GT(peakOf(oversized, 0, 4000, 1000), 0.0f);
}
} // namespace
