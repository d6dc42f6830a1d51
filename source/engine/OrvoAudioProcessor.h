#pragma once

#include "engine/ParameterTable.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

class OrvoAudioProcessor : public juce::AudioProcessor, public juce::ChangeBroadcaster
{
public:
    OrvoAudioProcessor();
    ~OrvoAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlockBypassed;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& newName) override;
    void getStateInformation(juce::MemoryBlock& destData) override;
    void setStateInformation(const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;

    // Reads the meters for the editor and starts new peak measurements.
    void getMeterLevels(float& outputLeft, float& outputRight, float& input, float& ducker);

    float getParameterValue(int index) const;
    int getChoiceIndex(int index) const;
    int getRoomIndex() const;
    bool isDuckerOn() const;
    int getImpulseResponseIndex() const;

    // Peaks since the editor's last read and the ducker's last gain. Written by the
    // audio thread, read and reset by the editor without a lock: each is one float.
    std::atomic<float> outputPeakLeft{0.0f};
    std::atomic<float> outputPeakRight{0.0f};
    std::atomic<float> inputPeak{0.0f};
    std::atomic<float> duckerGain{1.0f};

    bool mixLock = false;
    double internalSampleRate = 44100.0;

private:
    float normalisedValue(int index) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OrvoAudioProcessor)
};
