#pragma once

#include "engine/OrvoAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>
#include <vector>

// A play head that reports a fixed tempo, or no tempo at all.
class FixedTempoPlayHead : public juce::AudioPlayHead
{
public:
    explicit FixedTempoPlayHead(std::optional<double> beatsPerMinute)
        : tempo(beatsPerMinute)
    {
    }

    void setTempo(std::optional<double> beatsPerMinute) { tempo = beatsPerMinute; }

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        if (tempo)
            position.setBpm(*tempo);
        return position;
    }

private:
    std::optional<double> tempo;
};

// Drives a processor as a host does: a bus layout, a preparation, parameter changes
// between blocks, and blocks of changing sizes.
class HostSimulation
{
public:
    explicit HostSimulation(OrvoAudioProcessor& processorToDrive);

    void prepare(double sampleRate, int maximumBlockSize, int numInputs = 2, int numOutputs = 2);

    // Block sizes used in turn by run(), from the first one again after each preparation;
    // sizes above the prepared maximum are cut to it.
    void setBlockSizes(std::vector<int> sizes) { blockSizes = std::move(sizes); }
    const std::vector<int>& getBlockSizes() const { return blockSizes; }
    static std::vector<int> defaultBlockSizes() { return {512, 100, 37, 256, 511, 1, 300}; }

    void setParameter(int index, float normalised);
    void setChoice(int index, int choice);
    void restoreDefaultParameters();

    // Processes the input (one channel per processor input) and returns the outputs.
    juce::AudioBuffer<float> run(const juce::AudioBuffer<float>& input);
    void runSilence(int numSamples);

    // Processes silence until the selected engine has its room response, or the timeout
    // passes. The engines load on their own threads; nothing else waits for them.
    bool waitForSelectedRoom(double timeoutSeconds = 20.0);

    int numInputs() const { return processor.getTotalNumInputChannels(); }
    int numOutputs() const { return processor.getTotalNumOutputChannels(); }

    OrvoAudioProcessor& processor;

private:
    std::vector<int> blockSizes;
    size_t nextBlockSize = 0;
    int maximumBlock = 0;
};

// Signals and measurements.
juce::AudioBuffer<float> makeSilence(int numChannels, int numSamples);
juce::AudioBuffer<float> makeImpulse(int numChannels, int numSamples, int position, float amplitude = 1.0f);
juce::AudioBuffer<float> makeNoise(int numChannels, int numSamples, float amplitude, unsigned seed);
int firstIndexAbove(const juce::AudioBuffer<float>& buffer, int channel, float threshold);
float peakOf(const juce::AudioBuffer<float>& buffer, int channel, int start = 0, int length = -1);
double energyOf(const juce::AudioBuffer<float>& buffer, int channel, int start, int length);
// The mean power of a stretch of one channel, in dB relative to a full-scale square wave.
double levelInDecibels(const juce::AudioBuffer<float>& buffer, int channel, int start, int length);
bool allFinite(const juce::AudioBuffer<float>& buffer);
