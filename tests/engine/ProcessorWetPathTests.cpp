#include "HostSimulation.h"
#include "LinearWetPathReference.h"
#include "OrvoAudioProcessorProbe.h"

#include "engine/dsp/WetRateCompensation.h"

#include <gtest/gtest.h>

namespace
{
namespace P = ParameterIndex;

constexpr int defaultRoomIndex = 3; // Room 0, Omni, "Type A"
constexpr int primingLength = 16384;
constexpr int impulsePosition = primingLength + 123;

float gainAt(int parameterIndex, float normalised)
{
    return decibelsToGain(realValueFromNormalised(parameterIndex, normalised));
}

// Puts the wet path into its linear state: Fatness off; with one output Spread and
// width must not run at all, so they are set to values that would show if they did.
void makeWetPathLinear(HostSimulation& host)
{
    host.restoreDefaultParameters();
    host.setParameter(P::fatnessMix, 0.0f);
    host.setParameter(P::spreadMix, 1.0f);
    host.setChoice(P::spreadType, 1);
    host.setParameter(P::stereoWidth, 0.0f);
}

struct RateCase
{
    double hostRate;
    double internalRate;
    float wetMix;
    float dryMix;
};

// One output, mono input: the chain must equal the room, the rate compensation, the
// cut filters at their starting frequencies, the +12 dB make-up and the two mix gains,
// sample for sample, at every rate. The ducker is off: the impulse would be ducked hard
// if its gain were applied.
TEST(ProcessorWetPath, MatchesTheLinearReferenceAtEveryRate)
{
    const float defaultMix = 0.66875f;
    const RateCase cases[] = {
        {44100.0, 44100.0, defaultMix, defaultMix}, {48000.0, 48000.0, defaultMix, 0.0f},
        {22050.0, 44100.0, defaultMix, 0.0f},       {96000.0, 96000.0, defaultMix, 0.0f},
        {44100.0, 44100.0, 0.0f, defaultMix}, // wet at -100 dB: far down, not silent
    };
    constexpr int maximumBlock = 512;

    OrvoAudioProcessor processor;
    HostSimulation host(processor);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hostRate << " Hz, wet " << c.wetMix << ", dry " << c.dryMix);
        makeWetPathLinear(host);
        host.setParameter(P::wetMix, c.wetMix);
        host.setParameter(P::dryMix, c.dryMix);
        host.prepare(c.hostRate, maximumBlock, 1, 1);
        ASSERT_TRUE(host.waitForSelectedRoom());
        ASSERT_DOUBLE_EQ(processor.internalSampleRate, c.internalRate);

        LinearWetPathReference reference(defaultRoomIndex, c.internalRate, maximumBlock);
        ASSERT_TRUE(reference.waitUntilLoaded());

        const int length = impulsePosition + static_cast<int>(1.5 * c.internalRate);
        const auto input = makeImpulse(1, length, impulsePosition, 0.8f);
        processor.outputPeakLeft = 0.0f;
        const auto output = host.run(input);

        const LinearWetPathReference::Gains gains{gainAt(P::wetMix, c.wetMix), gainAt(P::dryMix, c.dryMix),
                                                  wetRateCompensationGain(c.internalRate)};
        const auto expected = reference.process(input, host.getBlockSizes(), gains);

        float expectedPeak = 0.0f;
        for (float v : expected)
            expectedPeak = juce::jmax(expectedPeak, std::abs(v));
        ASSERT_GT(expectedPeak, 0.0f);
        float worst = 0.0f;
        for (int i = 0; i < length; ++i)
            worst = juce::jmax(worst, std::abs(output.getSample(0, i) - expected[static_cast<size_t>(i)]));
        EXPECT_LE(worst, 1e-6f * expectedPeak);

        // The wet part is really there, even 100 dB down.
        const float dryGain = gains.dry;
        float wetPeak = 0.0f;
        for (int i = impulsePosition + 1; i < length; ++i)
            wetPeak = juce::jmax(wetPeak, std::abs(output.getSample(0, i) - dryGain * input.getSample(0, i)));
        EXPECT_GT(wetPeak, 0.0f);

        EXPECT_EQ(processor.outputPeakRight.load(), processor.outputPeakLeft.load());
        EXPECT_FLOAT_EQ(processor.outputPeakLeft.load(), peakOf(output, 0));
    }
}

TEST(ProcessorWetPath, RateCompensationFollowsThe44000HzReference)
{
    EXPECT_NEAR(wetRateCompensationGain(48000.0), 0.95244f, 1e-5f);
    EXPECT_NEAR(wetRateCompensationGain(96000.0), 0.64604f, 1e-5f);
    EXPECT_EQ(wetRateCompensationGain(44100.0), 1.0f);
    EXPECT_EQ(wetRateCompensationGain(22050.0), 1.0f);
}

// Changing the room stops the old tail at the next block, and a room that becomes the
// selected one again starts from silence.
TEST(ProcessorWetPath, RoomChangeCutsTheTail)
{
    OrvoAudioProcessor processor;
    HostSimulation host(processor);
    const OrvoAudioProcessorProbe probe(processor);
    host.setParameter(P::dryMix, 0.0f);
    host.prepare(44100.0, 256, 1, 1);
    host.setBlockSizes({256});
    ASSERT_TRUE(host.waitForSelectedRoom());
    host.runSilence(8192);

    const int ringing = 4096;
    const int window = 4096;
    const int settle = 2048;
    const auto impulse = makeImpulse(1, ringing, 0);
    const auto tailWithoutChange = [&]
    {
        host.run(impulse);
        return host.run(makeSilence(1, settle + window));
    }();
    host.runSilence(44100 * 2);

    host.run(impulse);
    host.setParameter(P::room, 1.0f / 9.0f);
    host.runSilence(256);
    EXPECT_EQ(probe.currentImpulseResponseIndex(), 9);
    host.setParameter(P::room, 0.0f);
    ASSERT_TRUE(host.waitForSelectedRoom());
    const auto tailAfterChanges = host.run(makeSilence(1, settle + window - 256));
    EXPECT_EQ(probe.currentImpulseResponseIndex(), defaultRoomIndex);

    const double ringingEnergy = energyOf(tailWithoutChange, 0, settle, window);
    const double cutEnergy = energyOf(tailAfterChanges, 0, settle - 256, window);
    ASSERT_GT(ringingEnergy, 0.0);
    EXPECT_LT(cutEnergy, 1e-6 * ringingEnergy);
}
} // namespace
