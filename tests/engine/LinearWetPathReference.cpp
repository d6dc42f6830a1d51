#include "LinearWetPathReference.h"

#include "engine/ImpulseResponseLibrary.h"
#include "engine/dsp/WetRateCompensation.h"

#include <chrono>
#include <thread>

LinearWetPathReference::LinearWetPathReference(int impulseResponseIndex, double internalSampleRate,
                                               int maximumBlockSize)
    : rate(internalSampleRate)
    , maximumBlock(maximumBlockSize)
{
    int size = 0;
    const void* data = findEmbeddedResource(embeddedResourceNames[impulseResponseIndex], size);
    response.append(data, static_cast<size_t>(size));
    engine.loadImpulseResponse(response.getData(), response.getSize(), juce::dsp::Convolution::Stereo::yes,
                               juce::dsp::Convolution::Trim::no, 0, juce::dsp::Convolution::Normalise::yes);
    engine.prepare({rate, static_cast<juce::uint32>(maximumBlock), 2});
    engine.reset();
}

bool LinearWetPathReference::waitUntilLoaded(double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    juce::AudioBuffer<float> silence(2, maximumBlock);
    while (engine.getCurrentIRSize() <= 1)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // A loaded engine is picked up by the next block it processes.
        silence.clear();
        juce::dsp::AudioBlock<float> block(silence);
        engine.process(juce::dsp::ProcessContextReplacing<float>(block));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine.prepare({rate, static_cast<juce::uint32>(maximumBlock), 2});
    engine.reset();
    return true;
}

std::vector<float> LinearWetPathReference::process(const juce::AudioBuffer<float>& monoInput,
                                                   const std::vector<int>& blockSizes, const Gains& gains)
{
    constexpr double startingQ = 0.55;
    juce::IIRFilter highCut, lowCut;
    highCut.setCoefficients(juce::IIRCoefficients::makeLowPass(rate, 20000.0, startingQ));
    lowCut.setCoefficients(juce::IIRCoefficients::makeHighPass(rate, 20.0, startingQ));

    const int length = monoInput.getNumSamples();
    std::vector<float> expected(static_cast<size_t>(length));
    juce::AudioBuffer<float> block(2, maximumBlock);
    size_t nextSize = 0;
    for (int start = 0; start < length;)
    {
        const int size = juce::jmin(blockSizes[nextSize++ % blockSizes.size()], maximumBlock, length - start);
        block.setSize(2, size, false, false, true);
        block.copyFrom(0, 0, monoInput, 0, start, size);
        block.copyFrom(1, 0, monoInput, 0, start, size);
        juce::dsp::AudioBlock<float> audio(block);
        engine.process(juce::dsp::ProcessContextReplacing<float>(audio));
        if (gains.rateCompensation != 1.0f)
            block.applyGain(gains.rateCompensation);

        for (int i = 0; i < size; ++i)
        {
            const float wet =
                lowCut.processSingleSampleRaw(highCut.processSingleSampleRaw(block.getSample(0, i))) *
                wetMakeUpGain;
            expected[static_cast<size_t>(start + i)] =
                gains.wet * wet + gains.dry * monoInput.getSample(0, start + i);
        }
        start += size;
    }
    return expected;
}
