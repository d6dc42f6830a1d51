#pragma once

#include "engine/OrvoAudioProcessor.h"

// The processor's private state, for tests that check what a host cannot see.
struct OrvoAudioProcessorProbe
{
    explicit OrvoAudioProcessorProbe(OrvoAudioProcessor& owner)
        : processor(owner)
    {
    }

    juce::dsp::Convolution& selectedEngine() const
    {
        return processor.convolutionEngines[processor.getImpulseResponseIndex()];
    }
    int currentImpulseResponseIndex() const { return processor.currentImpulseResponseIndex; }
    int currentSpreadType() const { return processor.currentSpreadType; }

    const juce::AudioBuffer<float>& dryBuffer() const { return processor.dryBuffer; }
    const juce::AudioBuffer<float>& wetBuffer() const { return processor.wetBuffer; }
    const Float4* frameBuffer() const { return processor.frameBuffer; }
    int frameBufferCapacity() const { return processor.frameBufferCapacity; }
    juce::SmoothedValue<float>& dryGainRamp() const { return processor.dryGainRamp; }
    juce::SmoothedValue<float>& wetGainRamp() const { return processor.wetGainRamp; }
    const PreDelay& preDelay() const { return processor.preDelay; }
    float preDelayTime() const { return processor.preDelayTime; }
    const Ducker& ducker() const { return processor.ducker; }
    const SpreadProcessor& spread() const { return processor.spread; }
    const FatnessProcessor& fatness() const { return processor.fatness; }

    // Every SmoothedFloat4 ramp of the processor.
    std::vector<const SmoothedFloat4*> ramps() const
    {
        return {&processor.widthRamp,         &processor.duckerThresholdRamp, &processor.duckerAttackRamp,
                &processor.duckerReleaseRamp, &processor.inputGainRamp,       &processor.highCutRamp,
                &processor.lowCutRamp};
    }
    const SmoothedFloat4& highCutRamp() const { return processor.highCutRamp; }
    const SmoothedFloat4& lowCutRamp() const { return processor.lowCutRamp; }

    // High cut left and right, then low cut left and right.
    const juce::IIRFilter& cutFilter(int index) const { return processor.cutFilters[index]; }

    // The two state variables of a JUCE IIR filter, which it keeps protected.
    static std::array<float, 2> filterState(const juce::IIRFilter& filter);

    // One sample fed straight into one stage, past the input stage: a way to spoil that
    // stage's state as a fault inside the engine would. Stereo stages get it on both sides.
    void feedPreDelay(float sample) const;
    void feedConvolution(float sample) const;
    void feedFatness(float sample) const;
    void feedSpreadFilters(float sample) const;
    void feedDucker(float sample) const;
    void feedCutFilters(float sample) const;

    OrvoAudioProcessor& processor;
};
