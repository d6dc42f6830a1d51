#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <vector>

// What the left output of the processor must be while its wet path is linear and
// time-invariant: pre-delay 0, Fatness Mix 0 (settled), ducker off, cut filters at their
// starting frequencies, and no Spread or width (one output). The room is convolved by a
// separate engine fed exactly the same blocks, so the two agree to rounding.
class LinearWetPathReference
{
public:
    LinearWetPathReference(int impulseResponseIndex, double internalSampleRate, int maximumBlockSize);

    // The engine loads on its own thread; true once it has its response.
    bool waitUntilLoaded(double timeoutSeconds = 20.0);

    struct Gains
    {
        float wet = 1.0f;
        float dry = 1.0f;
        float rateCompensation = 1.0f;
    };

    // The expected left output for a mono input cut into the given block sizes.
    std::vector<float> process(const juce::AudioBuffer<float>& monoInput, const std::vector<int>& blockSizes,
                               const Gains& gains);

private:
    juce::MemoryBlock response;
    juce::dsp::Convolution engine;
    double rate;
    int maximumBlock;
};
