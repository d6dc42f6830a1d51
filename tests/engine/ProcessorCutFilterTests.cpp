#include "HostSimulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

namespace
{
namespace P = ParameterIndex;

constexpr double sampleRate = 44100.0;
constexpr int maximumBlock = 512;
// Long enough for the longest room to be filled by the sines before anything is measured.
constexpr int beforeChange = 2 * 44100;
constexpr int afterChange = 44100 * 6 / 10;
// Half a second: every test frequency, an even number of hertz, fits whole periods.
constexpr int windowLength = 44100 / 2;

struct CutCase
{
    const char* name;
    int parameter;
    bool lowPass;
    float cutHertz;
    double passHertz; // an octave pair or more away from the cut, on the side it keeps
    double stopHertz; // as far away on the side it takes out
};

struct Layout
{
    int inputs;
    const char* name;
};

const CutCase cutCases[] = {{"HighCut", P::highCut, true, 1000.0f, 250.0, 4000.0},
                            {"LowCut", P::lowCut, false, 1000.0f, 4000.0, 250.0}};
const Layout layouts[] = {{2, "StereoToStereo"}, {1, "MonoToStereo"}};

void PrintTo(const CutCase& cut, std::ostream* stream)
{
    *stream << cut.name;
}

void PrintTo(const Layout& layout, std::ostream* stream)
{
    *stream << layout.name;
}

// The two test frequencies at once, with the sides out of phase so that left and right differ.
juce::AudioBuffer<float> makeTwoSines(int numChannels, int numSamples, double first, double second)
{
    juce::AudioBuffer<float> buffer(numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
        {
            const double t = i / sampleRate;
            const double phase = channel * juce::MathConstants<double>::halfPi;
            buffer.setSample(
                channel, i,
                static_cast<float>(0.25 * std::sin(juce::MathConstants<double>::twoPi * first * t) +
                                   0.25 * std::sin(juce::MathConstants<double>::twoPi * second * t + phase)));
        }
    return buffer;
}

juce::AudioBuffer<float> sliceOf(const juce::AudioBuffer<float>& buffer, int start, int length)
{
    juce::AudioBuffer<float> slice(buffer.getNumChannels(), length);
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        slice.copyFrom(channel, 0, buffer, channel, start, length);
    return slice;
}

// The amplitude of one frequency in a stretch holding whole periods of it.
double amplitudeAt(const juce::AudioBuffer<float>& buffer, int channel, int start, int length, double hertz)
{
    double cosines = 0.0;
    double sines = 0.0;
    for (int i = 0; i < length; ++i)
    {
        const double angle = juce::MathConstants<double>::twoPi * hertz * i / sampleRate;
        cosines += buffer.getSample(channel, start + i) * std::cos(angle);
        sines += buffer.getSample(channel, start + i) * std::sin(angle);
    }
    return 2.0 * std::sqrt(cosines * cosines + sines * sines) / length;
}

// A second-order Butterworth cut made by the bilinear transform, in dB.
double butterworthDecibels(bool lowPass, double cutHertz, double hertz)
{
    const double ratio = std::tan(juce::MathConstants<double>::pi * hertz / sampleRate) /
                         std::tan(juce::MathConstants<double>::pi * cutHertz / sampleRate);
    const double x = lowPass ? ratio : 1.0 / ratio;
    return -10.0 * std::log10(1.0 + std::pow(x, 4.0));
}

using CutFilterCase = std::tuple<CutCase, Layout>;

class ProcessorCutFilter : public ::testing::TestWithParam<CutFilterCase>
{
};

std::string caseName(const ::testing::TestParamInfo<CutFilterCase>& testCase)
{
    return std::string(std::get<0>(testCase.param).name) + std::get<1>(testCase.param).name;
}

INSTANTIATE_TEST_SUITE_P(Table, ProcessorCutFilter,
                         ::testing::Combine(::testing::ValuesIn(cutCases), ::testing::ValuesIn(layouts)),
                         caseName);

// While the room plays two steady sines the host moves a cut: on each output the sine the
// cut keeps stays where it was, and the other drops by what a cut at the new frequency takes.
TEST_P(ProcessorCutFilter, HostChangeReachesTheFiltersOfBothChannels)
{
    const auto& [cut, layout] = GetParam();
    OrvoAudioProcessor processor;
    HostSimulation host(processor);
    // A time-invariant wet path, the room alone heard, at full level.
    host.setParameter(P::fatnessMix, 0.0f);
    host.setParameter(P::spreadMix, 0.0f);
    host.setParameter(P::dryMix, 0.0f);
    host.setParameter(P::wetMix, normalisedFromRealValue(P::wetMix, 0.0f));
    host.prepare(sampleRate, maximumBlock, layout.inputs, 2);
    ASSERT_TRUE(host.waitForSelectedRoom());

    const auto input = makeTwoSines(layout.inputs, beforeChange + afterChange, cut.passHertz, cut.stopHertz);
    const auto before = host.run(sliceOf(input, 0, beforeChange));
    host.setParameter(cut.parameter, normalisedFromCutFrequency(cut.cutHertz));
    const auto after = host.run(sliceOf(input, beforeChange, afterChange));

    const double cutHertz = cutFrequencyFromNormalised(processor.getParameters()[cut.parameter]->getValue());
    ASSERT_NEAR(cutHertz, cut.cutHertz, 1.0);

    for (int channel = 0; channel < 2; ++channel)
        for (const double hertz : {cut.passHertz, cut.stopHertz})
        {
            const double levelBefore =
                amplitudeAt(before, channel, beforeChange - windowLength, windowLength, hertz);
            const double levelAfter =
                amplitudeAt(after, channel, afterChange - windowLength, windowLength, hertz);
            ASSERT_GT(levelBefore, 1e-3) << "the room should carry " << hertz << " Hz";
            EXPECT_NEAR(20.0 * std::log10(levelAfter / levelBefore),
                        butterworthDecibels(cut.lowPass, cutHertz, hertz), 0.5)
                << "channel " << channel << ", " << hertz << " Hz";
        }
}
} // namespace
