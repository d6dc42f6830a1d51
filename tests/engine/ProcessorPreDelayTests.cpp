#include "HostSimulation.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
namespace P = ParameterIndex;

enum class Tempo
{
    reported,
    notReported,
    noPlayHead
};

struct PreDelayCase
{
    const char* name;
    double rate;
    bool synced;
    float freeMilliseconds;
    int note;
    Tempo tempo;
    double beatsPerMinute;
    int expectedSamples;
};

// Mono in and out with Fatness off keep the wet path linear, so the pre-delay is the
// only difference between a run with it and a run without it.
class ProcessorPreDelay : public ::testing::Test
{
protected:
    static constexpr int maximumBlock = 512;
    static constexpr int priming = 8192; // longer than the 4096-sample crossfade
    static constexpr int impulsePosition = 100;

    juce::AudioBuffer<float> runImpulse(double rate, int length)
    {
        host.prepare(rate, maximumBlock, 1, 1);
        EXPECT_TRUE(host.waitForSelectedRoom());
        host.runSilence(priming);
        return host.run(makeImpulse(1, length, impulsePosition));
    }

    void configure(const PreDelayCase& c)
    {
        host.restoreDefaultParameters();
        host.setParameter(P::fatnessMix, 0.0f);
        host.setParameter(P::dryMix, 0.0f);
        host.setParameter(P::preDelay, c.freeMilliseconds / 200.0f);
        host.setParameter(P::preDelaySync, c.synced ? 1.0f : 0.0f);
        host.setChoice(P::preDelayNote, c.note);
        playHead.setTempo(c.tempo == Tempo::reported ? std::optional<double>(c.beatsPerMinute)
                                                     : std::nullopt);
        processor.setPlayHead(c.tempo == Tempo::noPlayHead ? nullptr : &playHead);
    }

    static int onset(const juce::AudioBuffer<float>& output)
    {
        return firstIndexAbove(output, 0, 0.1f * peakOf(output, 0));
    }

    OrvoAudioProcessor processor;
    HostSimulation host{processor};
    FixedTempoPlayHead playHead{std::nullopt};
};

TEST_F(ProcessorPreDelay, DelaysTheRoomByTheFreeOrSynchronisedTime)
{
    const PreDelayCase cases[] = {
        {"200 ms at 44.1 kHz", 44100.0, false, 200.0f, 0, Tempo::reported, 120.0, 8820},
        {"200 ms at 48 kHz", 48000.0, false, 200.0f, 0, Tempo::reported, 120.0, 9600},
        {"1/4 at 120 bpm", 44100.0, true, 50.0f, 0, Tempo::reported, 120.0, 22050},
        {"1/32 at 60 bpm", 48000.0, true, 0.0f, 5, Tempo::reported, 60.0, 6000},
        {"1/8d at 90 bpm", 48000.0, true, 0.0f, 1, Tempo::reported, 90.0, 24000},
        {"1/4 at 20 bpm, limited to 2 s", 44100.0, true, 0.0f, 0, Tempo::reported, 20.0, 88200},
        {"host without tempo: 120 bpm", 44100.0, true, 0.0f, 0, Tempo::notReported, 0.0, 22050},
        {"no play head: 120 bpm", 44100.0, true, 0.0f, 0, Tempo::noPlayHead, 0.0, 22050},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int length = c.expectedSamples + 4096;

        configure({"", c.rate, false, 0.0f, 0, Tempo::noPlayHead, 0.0, 0});
        const auto undelayed = runImpulse(c.rate, length);
        configure(c);
        const auto delayed = runImpulse(c.rate, length);

        const int start = onset(undelayed);
        ASSERT_GE(start, impulsePosition);
        EXPECT_EQ(onset(delayed) - start, c.expectedSamples);

        // The same response, only later; the dry impulse, 100 dB down, stays in place.
        const float peak = peakOf(undelayed, 0);
        float worst = 0.0f;
        for (int i = impulsePosition + 1; i + c.expectedSamples < length; ++i)
            worst = juce::jmax(
                worst, std::abs(delayed.getSample(0, i + c.expectedSamples) - undelayed.getSample(0, i)));
        EXPECT_LT(worst, 1e-3f * peak);
    }
}
} // namespace
