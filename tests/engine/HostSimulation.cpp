#include "HostSimulation.h"

#include "OrvoAudioProcessorProbe.h"

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

HostSimulation::HostSimulation(OrvoAudioProcessor& processorToDrive)
    : processor(processorToDrive)
    , blockSizes(defaultBlockSizes())
{
}

void HostSimulation::prepare(double sampleRate, int maximumBlockSize, int inputs, int outputs)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(juce::AudioChannelSet::canonicalChannelSet(inputs));
    layout.outputBuses.add(juce::AudioChannelSet::canonicalChannelSet(outputs));
    processor.setBusesLayout(layout);
    processor.setRateAndBufferSizeDetails(sampleRate, maximumBlockSize);
    processor.prepareToPlay(sampleRate, maximumBlockSize);
    maximumBlock = maximumBlockSize;
    nextBlockSize = 0;
}

void HostSimulation::setParameter(int index, float normalised)
{
    processor.getParameters()[index]->setValueNotifyingHost(normalised);
}

void HostSimulation::setChoice(int index, int choice)
{
    auto* parameter = static_cast<juce::RangedAudioParameter*>(processor.getParameters()[index]);
    setParameter(index, parameter->convertTo0to1(static_cast<float>(choice)));
}

void HostSimulation::restoreDefaultParameters()
{
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost(parameter->getDefaultValue());
}

juce::AudioBuffer<float> HostSimulation::run(const juce::AudioBuffer<float>& input)
{
    const int inputs = numInputs();
    const int outputs = numOutputs();
    const int length = input.getNumSamples();
    juce::AudioBuffer<float> output(outputs, length);
    juce::AudioBuffer<float> block(juce::jmax(inputs, outputs), maximumBlock);
    juce::MidiBuffer midi;

    for (int start = 0; start < length;)
    {
        const int size =
            juce::jmin(blockSizes[nextBlockSize++ % blockSizes.size()], maximumBlock, length - start);
        block.setSize(block.getNumChannels(), size, false, false, true);
        block.clear();
        for (int channel = 0; channel < inputs; ++channel)
            block.copyFrom(channel, 0, input, juce::jmin(channel, input.getNumChannels() - 1), start, size);
        processor.processBlock(block, midi);
        for (int channel = 0; channel < outputs; ++channel)
            output.copyFrom(channel, start, block, channel, 0, size);
        start += size;
    }
    return output;
}

void HostSimulation::runSilence(int numSamples)
{
    run(makeSilence(numInputs(), numSamples));
}

bool HostSimulation::waitForSelectedRoom(double timeoutSeconds)
{
    const OrvoAudioProcessorProbe probe(processor);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // An engine without its response convolves with a single-sample impulse.
    while (probe.selectedEngine().getCurrentIRSize() <= 1)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        runSilence(maximumBlock);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

juce::AudioBuffer<float> makeSilence(int numChannels, int numSamples)
{
    juce::AudioBuffer<float> buffer(numChannels, numSamples);
    buffer.clear();
    return buffer;
}

juce::AudioBuffer<float> makeImpulse(int numChannels, int numSamples, int position, float amplitude)
{
    auto buffer = makeSilence(numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        buffer.setSample(channel, position, amplitude);
    return buffer;
}

juce::AudioBuffer<float> makeNoise(int numChannels, int numSamples, float amplitude, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-amplitude, amplitude);
    juce::AudioBuffer<float> buffer(numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample(channel, i, uniform(random));
    return buffer;
}

int firstIndexAbove(const juce::AudioBuffer<float>& buffer, int channel, float threshold)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        if (std::abs(buffer.getSample(channel, i)) > threshold)
            return i;
    return -1;
}

float peakOf(const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
{
    if (length < 0)
        length = buffer.getNumSamples() - start;
    return buffer.getMagnitude(channel, start, length);
}

double energyOf(const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
{
    double sum = 0.0;
    for (int i = start; i < start + length; ++i)
        sum += static_cast<double>(buffer.getSample(channel, i)) * buffer.getSample(channel, i);
    return sum;
}

double levelInDecibels(const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
{
    return 10.0 * std::log10(energyOf(buffer, channel, start, length) / length);
}

bool allFinite(const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (!std::isfinite(buffer.getSample(channel, i)))
                return false;
    return true;
}
