#include "OrvoAudioProcessorProbe.h"
#include "SharedProcessorSuite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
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
// The bad block is the one that follows the first second of noise.
constexpr int badBlockStart = (noiseBefore / blockSize + 1) * blockSize;
constexpr int badSamplePosition = badBlockStart + 200;
constexpr int badBlockEnd = badBlockStart + blockSize;
constexpr int totalLength = badBlockEnd + noiseAfter;
constexpr int windowLength = 44100 / 4;
// The last window ends two seconds after the bad block.
constexpr int lastWindowStart = totalLength - windowLength;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float largestFloat = std::numeric_limits<float>::max();

struct Layout
{
    int inputs;
    int outputs;
    const char* name;
};

void PrintTo(const Layout& layout, std::ostream* stream)
{
    *stream << layout.name;
}

const Layout stereoToStereo{2, 2, "StereoToStereo"};
const Layout monoToStereo{1, 2, "MonoToStereo"};
const Layout monoToMono{1, 1, "MonoToMono"};

// One second of noise, a bad block, two seconds of noise: a clean run against one in which
// the bad block is spoiled, both from a fresh preparation so that they start from the same
// state. The dry signal is 100 dB down: what is heard is the room.
template <typename Case>
class RoomAfterBadBlock : public SharedProcessorSuite<::testing::TestWithParam<Case>>
{
protected:
    using Suite = SharedProcessorSuite<::testing::TestWithParam<Case>>;

    static void SetUpTestSuite()
    {
        Suite::SetUpTestSuite();
        // After construction the Spread's band delays glide from their starting values;
        // every later preparation snaps them to their targets.
        Suite::simulation->prepare(sampleRate, blockSize);
        Suite::simulation->runSilence(blockSize);
    }

    struct Setting
    {
        Layout layout;
        bool duckerOn;
        float preDelay; // normalised
    };

    // spoilInput changes the noise; spoilState runs between the blocks, just before the
    // bad one.
    juce::AudioBuffer<float>
    runFromPreparation(const Setting& setting,
                       const std::function<void(juce::AudioBuffer<float>&)>& spoilInput,
                       const std::function<void()>& spoilState)
    {
        HostSimulation& driver = this->host;
        driver.restoreDefaultParameters();
        driver.setParameter(P::dryMix, 0.0f);
        driver.setParameter(P::duckerOn, setting.duckerOn ? 1.0f : 0.0f);
        driver.setParameter(P::preDelay, setting.preDelay);
        // The Fatness LFO keeps its phase across preparations; without it both runs match.
        driver.setParameter(P::fatnessMix, 0.0f);
        driver.setBlockSizes({blockSize});
        driver.prepare(sampleRate, blockSize, setting.layout.inputs, setting.layout.outputs);
        EXPECT_TRUE(driver.waitForSelectedRoom());
        driver.runSilence(blockSize);
        // Fresh meters, so that each run answers for its own values.
        float outputLeft, outputRight, inputLevel, duckerLevel;
        Suite::processor->getMeterLevels(outputLeft, outputRight, inputLevel, duckerLevel);
        Suite::processor->duckerGain.store(1.0f);

        auto input = makeNoise(setting.layout.inputs, totalLength, 0.5f, 91u);
        if (spoilInput)
            spoilInput(input);

        juce::AudioBuffer<float> before(setting.layout.inputs, badBlockStart);
        juce::AudioBuffer<float> after(setting.layout.inputs, totalLength - badBlockStart);
        for (int channel = 0; channel < setting.layout.inputs; ++channel)
        {
            before.copyFrom(channel, 0, input, channel, 0, badBlockStart);
            after.copyFrom(channel, 0, input, channel, badBlockStart, after.getNumSamples());
        }
        const auto outputBefore = driver.run(before);
        if (spoilState)
            spoilState();
        const auto outputAfter = driver.run(after);

        juce::AudioBuffer<float> output(setting.layout.outputs, totalLength);
        for (int channel = 0; channel < setting.layout.outputs; ++channel)
        {
            output.copyFrom(channel, 0, outputBefore, channel, 0, badBlockStart);
            output.copyFrom(channel, badBlockStart, outputAfter, channel, 0, outputAfter.getNumSamples());
        }
        return output;
    }

    void expectFiniteMeters() const
    {
        const OrvoAudioProcessor& metered = *Suite::processor;
        EXPECT_TRUE(std::isfinite(metered.inputPeak.load()));
        EXPECT_TRUE(std::isfinite(metered.outputPeakLeft.load()));
        EXPECT_TRUE(std::isfinite(metered.outputPeakRight.load()));
        EXPECT_TRUE(std::isfinite(metered.duckerGain.load()));
    }

    static void expectTheRoomOfTheCleanRun(const juce::AudioBuffer<float>& clean,
                                           const juce::AudioBuffer<float>& spoiled,
                                           std::initializer_list<int> windowStarts)
    {
        for (int channel = 0; channel < clean.getNumChannels(); ++channel)
            for (const int start : windowStarts)
            {
                const double cleanLevel = levelInDecibels(clean, channel, start, windowLength);
                ASSERT_GT(cleanLevel, -60.0) << "the room should be heard";
                EXPECT_NEAR(levelInDecibels(spoiled, channel, start, windowLength), cleanLevel, 0.1)
                    << "channel " << channel << ", window from " << start;
            }
    }
};

// What a plug-in in front sends when something goes wrong in it: a single NaN or
// infinity, a single finite value far beyond audio, or the output of a filter that runs
// away and climbs from 1e30 through the largest float to infinity within the block.
struct BadInput
{
    const char* name;
    // The one bad sample, or the first of the run-away ramp.
    float value;
    bool runsAway;
};

void PrintTo(const BadInput& bad, std::ostream* stream)
{
    *stream << bad.name;
}

void spoil(juce::AudioBuffer<float>& input, int channel, const BadInput& bad)
{
    if (!bad.runsAway)
    {
        input.setSample(channel, badSamplePosition, bad.value);
        return;
    }
    float value = bad.value;
    for (int i = badSamplePosition; i < badBlockEnd; ++i)
    {
        input.setSample(channel, i, value);
        value = value == largestFloat ? infinity : value > largestFloat / 4.0f ? largestFloat : value * 4.0f;
    }
}

const BadInput badInputs[] = {{"NaN", nan, false},
                              {"PlusInfinity", infinity, false},
                              {"MinusInfinity", -infinity, false},
                              {"OneE37", 1e37f, false},
                              {"MinusLargestFloat", -largestFloat, false},
                              {"RunAwayRamp", 1e30f, true}};

using BadInputCase = std::tuple<Layout, bool, BadInput>;

class ProcessorBadInput : public RoomAfterBadBlock<BadInputCase>
{
};

std::string badInputCaseName(const ::testing::TestParamInfo<BadInputCase>& testCase)
{
    const Layout& layout = std::get<0>(testCase.param);
    const bool duckerOn = std::get<1>(testCase.param);
    return std::string(layout.name) + (duckerOn ? "DuckerOn" : "DuckerOff") +
           std::get<2>(testCase.param).name;
}

INSTANTIATE_TEST_SUITE_P(Table, ProcessorBadInput,
                         ::testing::Combine(::testing::Values(stereoToStereo, monoToStereo, monoToMono),
                                            ::testing::Bool(), ::testing::ValuesIn(badInputs)),
                         badInputCaseName);

// Bad input is taken as silence: the output stays finite and the room goes on at the level
// of a clean run, and for good. A single bad sample leaves it so at once; a ramp takes a
// stretch of the noise away, which the room misses until it has rung out.
TEST_P(ProcessorBadInput, LeavesTheRoomAsACleanRunHasIt)
{
    const auto& [layout, duckerOn, bad] = GetParam();
    const Setting setting{layout, duckerOn, 0.0f};
    const auto clean = runFromPreparation(setting, nullptr, nullptr);
    const auto spoiled = runFromPreparation(
        setting, [&](juce::AudioBuffer<float>& input) { spoil(input, layout.inputs - 1, bad); }, nullptr);

    EXPECT_TRUE(allFinite(spoiled));
    expectFiniteMeters();
    if (bad.runsAway)
        expectTheRoomOfTheCleanRun(clean, spoiled, {lastWindowStart});
    else
        expectTheRoomOfTheCleanRun(clean, spoiled, {badBlockEnd, lastWindowStart});
}

// A fault inside the engine, which no input guard sees: one stage's recursive state takes a
// NaN or an infinity, fed to that stage alone between two blocks.
struct SpoiledState
{
    const char* name;
    void (*spoil)(const OrvoAudioProcessorProbe& probe);
};

void PrintTo(const SpoiledState& state, std::ostream* stream)
{
    *stream << state.name;
}

const SpoiledState spoiledStates[] = {
    {"PreDelay", [](const OrvoAudioProcessorProbe& probe) { probe.feedPreDelay(nan); }},
    {"Convolution", [](const OrvoAudioProcessorProbe& probe) { probe.feedConvolution(infinity); }},
    {"Fatness", [](const OrvoAudioProcessorProbe& probe) { probe.feedFatness(nan); }},
    {"SpreadFilters", [](const OrvoAudioProcessorProbe& probe) { probe.feedSpreadFilters(infinity); }},
    {"Ducker", [](const OrvoAudioProcessorProbe& probe) { probe.feedDucker(nan); }},
    {"CutFilters", [](const OrvoAudioProcessorProbe& probe) { probe.feedCutFilters(infinity); }}};

class ProcessorSpoiledState : public RoomAfterBadBlock<SpoiledState>
{
};

INSTANTIATE_TEST_SUITE_P(Table, ProcessorSpoiledState, ::testing::ValuesIn(spoiledStates),
                         [](const ::testing::TestParamInfo<SpoiledState>& testCase)
                         { return std::string(testCase.param.name); });

// The stage is cleared in the block that shows the bad value: the output stays finite, and
// once the room has rung out what was lost it is heard as in a clean run.
TEST_P(ProcessorSpoiledState, IsClearedAndTheRoomComesBack)
{
    // A pre-delay that is in use, so that its line is read.
    const Setting setting{stereoToStereo, true, 0.25f};
    const OrvoAudioProcessorProbe probe(*processor);
    const auto clean = runFromPreparation(setting, nullptr, nullptr);
    const auto spoiled = runFromPreparation(setting, nullptr, [&] { GetParam().spoil(probe); });

    EXPECT_TRUE(allFinite(spoiled));
    expectFiniteMeters();
    expectTheRoomOfTheCleanRun(clean, spoiled, {lastWindowStart});
}
} // namespace
