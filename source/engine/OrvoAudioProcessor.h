#pragma once

#include "engine/CheckableIIRFilter.h"
#include "engine/ImpulseResponseLibrary.h"
#include "engine/ParameterTable.h"
#include "engine/dsp/Ducker.h"
#include "engine/dsp/FatnessProcessor.h"
#include "engine/dsp/Float4.h"
#include "engine/dsp/PreDelay.h"
#include "engine/dsp/SmoothedFloat4.h"
#include "engine/dsp/SpreadProcessor.h"
#include "presets/AssetArchive.h"
#include "presets/PresetLibrary.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <atomic>
#include <memory>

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

    // The parameters and mixLock as one little-endian blob. The host form adds the name
    // hashes of the current preset so that a reopened project shows the same preset.
    void writeState(juce::MemoryBlock& destination, bool presetForm);
    void readState(const void* data, int sizeInBytes, bool presetForm);

    // Reads the meters for the editor and starts new peak measurements.
    void getMeterLevels(float& outputLeft, float& outputRight, float& input, float& duckerLevel);

    float getParameterValue(int index) const;
    int getChoiceIndex(int index) const;
    int getRoomIndex() const;
    bool isDuckerOn() const;
    int getImpulseResponseIndex() const;

    static constexpr int numConvolutionEngines = numEmbeddedResponses;

private:
    friend struct OrvoAudioProcessorProbe;

    float normalisedValue(int index) const;
    void updateSpreadType();
    void processSamples(float* const* channels, int numChannels, int numSamples);
    void applyInputGain(float* const* channels, int numInputChannels, int numSamples);
    void updatePreDelayTime();
    float preDelaySecondsFromParameters() const;
    void convolveWetBuffer();
    void mixDryAndWet(float* const* channels, int numOutputChannels, int numSamples);
    void clearNonFiniteMixStates();
    void updateOutputPeaks(float* const* channels, int numChannels, int numSamples);
    void loadConvolutionEngines();
    void setCutFilterCoefficients(const juce::IIRCoefficients& lowPass,
                                  const juce::IIRCoefficients& highPass);

    // Declaration order is construction order: the engines are deleted explicitly in the
    // destructor, before the response copies their loader threads read.
    std::unique_ptr<juce::dsp::Convolution[]> convolutionEngines;
    FatnessProcessor fatness;
    SpreadProcessor spread;
    SmoothedFloat4 widthRamp{1.0f};
    juce::AudioBuffer<float> dryBuffer{2, 0};
    juce::AudioBuffer<float> wetBuffer{2, 0};
    juce::SmoothedValue<float> dryGainRamp;
    juce::SmoothedValue<float> wetGainRamp;
    SmoothedFloat4 duckerThresholdRamp;
    SmoothedFloat4 duckerAttackRamp;
    SmoothedFloat4 duckerReleaseRamp;
    SmoothedFloat4 inputGainRamp;
    SmoothedFloat4 highCutRamp;
    SmoothedFloat4 lowCutRamp;

    enum CutFilter
    {
        highCutLeft,
        highCutRight,
        lowCutLeft,
        lowCutRight,
        numCutFilters
    };
    CheckableIIRFilter cutFilters[numCutFilters];

    Ducker ducker;
    PreDelay preDelay;
    float preDelaySampleRate = 44100.0f;
    float preDelayTime = 0.0f;
    Float4* frameBuffer = nullptr;
    int frameBufferCapacity = 0;
    juce::OwnedArray<juce::MemoryBlock> impulseResponseCopies;

public:
    // Borrowed by the editor for its images and font, and by the preset browser.
    AssetArchive assetArchive;

    // Peaks since the editor's last read and the ducker's last gain. Written by the
    // audio thread, read and reset by the editor without a lock: each is one float.
    std::atomic<float> outputPeakLeft{0.0f};
    std::atomic<float> outputPeakRight{0.0f};
    std::atomic<float> inputPeak{0.0f};
    std::atomic<float> duckerGain{1.0f};

private:
    // -1 until the first block, which therefore applies the type and resets the engine.
    int currentSpreadType = -1;
    int currentImpulseResponseIndex = -1;

public:
    bool mixLock = false;
    double internalSampleRate = 44100.0;
    PresetLibrary presetLibrary;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OrvoAudioProcessor)
};
