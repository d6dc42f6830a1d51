#include "ConvolutionBench.h"

#include "BenchTiming.h"

#include <juce_dsp/juce_dsp.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace
{
constexpr double responseSeconds = 1.4;

/** Stereo noise decaying by 60 dB over the response, a stand-in for a room. */
juce::AudioBuffer<float> makeDecayingNoise()
{
    const int length = static_cast<int>(responseSeconds * bench::sampleRate);
    juce::AudioBuffer<float> response(2, length);
    bench::NoiseSource noise;
    for (int i = 0; i < length; ++i)
    {
        const auto envelope = static_cast<float>(std::exp(-6.9077553 * i / length));
        response.setSample(0, i, envelope * noise.next());
        response.setSample(1, i, envelope * noise.next());
    }
    return response;
}
} // namespace

double measureConvolution()
{
    const juce::ScopedNoDenormals noDenormals;
    juce::dsp::Convolution convolution;
    const int length = static_cast<int>(responseSeconds * bench::sampleRate);
    convolution.loadImpulseResponse(makeDecayingNoise(), bench::sampleRate,
                                    juce::dsp::Convolution::Stereo::yes, juce::dsp::Convolution::Trim::no,
                                    juce::dsp::Convolution::Normalise::yes);
    convolution.prepare({bench::sampleRate, static_cast<juce::uint32>(bench::blockSize), 2});

    juce::AudioBuffer<float> block(2, bench::blockSize);
    bench::NoiseSource noise;
    auto processBlock = [&](int)
    {
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < bench::blockSize; ++i)
                block.setSample(channel, i, 0.5f * noise.next());
        juce::dsp::AudioBlock<float> audio(block);
        convolution.process(juce::dsp::ProcessContextReplacing<float>(audio));
    };

    // The response is prepared on JUCE's loader thread and taken over by a later process call.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (convolution.getCurrentIRSize() != length)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return -1.0;
        processBlock(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Let the switch-over crossfade from the empty engine finish.
    for (int i = 0; i < 200; ++i)
        processBlock(i);

    return bench::nanosecondsPerSample(processBlock);
}
