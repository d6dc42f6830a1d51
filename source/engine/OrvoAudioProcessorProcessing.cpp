#include "engine/OrvoAudioProcessor.h"

#include "engine/dsp/PreDelayTiming.h"
#include "engine/dsp/SampleGuard.h"
#include "engine/dsp/WetRateCompensation.h"

#include <cmath>
#include <limits>

namespace
{
// The sidechain of the ducker: the dry pair summed with this weight.
constexpr float duckerSidechainWeight = 0.707f;
constexpr double cutFilterQ = 0.70710678118654752440; // 1/sqrt(2)
constexpr float fatnessMixScale = 0.45f;

// The frames as one run of floats: lanes 2 and 3 carry nothing, but stay finite too.
bool silenceNonFiniteFrames(Float4* frames, int count)
{
    float* const samples[] = {reinterpret_cast<float*>(frames)};
    return silenceNonFiniteSamples(samples, 1, 4 * count);
}

float peakOf(const float* samples, int numSamples, float peak)
{
    for (int i = 0; i < numSamples; ++i)
        peak = juce::jmax(peak, std::abs(samples[i]));
    return peak;
}
} // namespace

void OrvoAudioProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    // Before the first preparation there is nothing to process with.
    if (frameBufferCapacity <= 0 || buffer.getNumChannels() == 0)
        return;

    // A host that sends more than it announced gets its block processed in parts that fit
    // the buffers, rather than overrunning them.
    const int numChannels = buffer.getNumChannels();
    auto* const* channels = buffer.getArrayOfWritePointers();
    float* parts[2] = {};
    const int totalSamples = buffer.getNumSamples();
    for (int start = 0; start < totalSamples; start += frameBufferCapacity)
    {
        for (int channel = 0; channel < juce::jmin(numChannels, 2); ++channel)
            parts[channel] = channels[channel] + start;
        processSamples(parts, juce::jmin(numChannels, 2),
                       juce::jmin(frameBufferCapacity, totalSamples - start));
    }
}

void OrvoAudioProcessor::processSamples(float* const* channels, int numChannels, int numSamples)
{
    const int numInputs = juce::jmin(getTotalNumInputChannels(), numChannels);
    const int numOutputs = juce::jmin(getTotalNumOutputChannels(), numChannels);

    for (int channel = numInputs; channel < numOutputs; ++channel)
        juce::FloatVectorOperations::clear(channels[channel], numSamples);

    updateSpreadType();

    inputGainRamp.setTargetValue(getParameterValue(ParameterIndex::inputGain));
    highCutRamp.setTargetValue(cutFrequencyFromNormalised(normalisedValue(ParameterIndex::highCut)));
    lowCutRamp.setTargetValue(cutFrequencyFromNormalised(normalisedValue(ParameterIndex::lowCut)));

    wetBuffer.setSize(2, numSamples, false, false, true);
    silenceSamplesBeyond(largestInputSample, channels, numInputs, numSamples);
    applyInputGain(channels, numInputs, numSamples);

    for (int channel = 0; channel < numInputs; ++channel)
    {
        dryBuffer.copyFrom(channel, 0, channels[channel], numSamples);
        wetBuffer.copyFrom(channel, 0, channels[channel], numSamples);
    }
    // From here on the dry and wet paths are stereo whatever the input.
    if (numInputs < 2)
    {
        dryBuffer.copyFrom(1, 0, dryBuffer, 0, 0, numSamples);
        wetBuffer.copyFrom(1, 0, wetBuffer, 0, 0, numSamples);
    }

    fatness.mix.setTargetValue(fatnessMixScale * normalisedValue(ParameterIndex::fatnessMix));
    spread.mix = normalisedValue(ParameterIndex::spreadMix);
    spread.updateControls();

    duckerThresholdRamp.setTargetValue(getParameterValue(ParameterIndex::duckerThreshold));
    duckerAttackRamp.setTargetValue(getParameterValue(ParameterIndex::duckerAttack) * 0.001f);
    duckerReleaseRamp.setTargetValue(getParameterValue(ParameterIndex::duckerRelease) * 0.001f);

    updatePreDelayTime();
    float* wetLeft = wetBuffer.getWritePointer(0);
    float* wetRight = wetBuffer.getWritePointer(1);
    for (int i = 0; i < numSamples; ++i)
    {
        const Float4 delayed = preDelay.processSample(Float4::make(wetLeft[i], wetRight[i], 0.0f, 0.0f));
        wetLeft[i] = delayed.lane(0);
        wetRight[i] = delayed.lane(1);
    }
    // From here on, a stage whose state went non-finite (no input can make one) is cleared
    // in the block whose output shows it, and that output is taken as silence: otherwise
    // the value would stay in the recursive states and silence the room for good.
    if (silenceNonFiniteSamples(wetBuffer.getArrayOfWritePointers(), 2, numSamples))
        preDelay.clear();

    convolveWetBuffer();

    const float compensation = wetRateCompensationGain(internalSampleRate);
    if (compensation != 1.0f)
        wetBuffer.applyGain(compensation);

    for (int i = 0; i < numSamples; ++i)
        frameBuffer[i] = Float4::make(wetLeft[i], wetRight[i], 0.0f, 0.0f);

    fatness.process(frameBuffer, numSamples);
    if (silenceNonFiniteFrames(frameBuffer, numSamples))
        fatness.clear();

    if (numOutputs > 1)
    {
        for (int i = 0; i < numSamples; ++i)
            spread.processSample(frameBuffer[i]);
        if (silenceNonFiniteFrames(frameBuffer, numSamples))
            spread.clear();
    }

    mixDryAndWet(channels, numOutputs, numSamples);
    silenceNonFiniteSamples(channels, numOutputs, numSamples);
    updateOutputPeaks(channels, numChannels, numSamples);
}

void OrvoAudioProcessor::applyInputGain(float* const* channels, int numInputChannels, int numSamples)
{
    float peak = inputPeak.load(std::memory_order_relaxed);
    const float steadyGain = decibelsToGain(inputGainRamp.getTargetValue());
    for (int i = 0; i < numSamples; ++i)
    {
        // Every channel of a frame gets the same gain, also while the ramp moves.
        const float gain =
            inputGainRamp.isRamping() ? decibelsToGain(inputGainRamp.getNextValue()) : steadyGain;
        for (int channel = 0; channel < numInputChannels; ++channel)
        {
            const float sample = channels[channel][i] * gain;
            channels[channel][i] = sample;
            peak = juce::jmax(peak, std::abs(sample));
        }
    }
    inputPeak.store(peak, std::memory_order_relaxed);
}

float OrvoAudioProcessor::preDelaySecondsFromParameters() const
{
    if (!isSwitchOn(normalisedValue(ParameterIndex::preDelaySync)))
        return getParameterValue(ParameterIndex::preDelay) / 1000.0f;

    double tempo = fallbackTempoBpm;
    if (auto* hostPlayHead = getPlayHead())
        if (const auto position = hostPlayHead->getPosition())
            if (const auto bpm = position->getBpm())
                if (std::isfinite(*bpm) && *bpm > 0.0)
                    tempo = *bpm;
    return syncedPreDelaySeconds(getChoiceIndex(ParameterIndex::preDelayNote), tempo);
}

void OrvoAudioProcessor::updatePreDelayTime()
{
    const float seconds = juce::jmin(preDelaySecondsFromParameters(), maximumPreDelaySeconds);
    if (std::abs(seconds - preDelayTime) > std::numeric_limits<float>::epsilon())
    {
        preDelayTime = seconds;
        preDelay.setDelay(Float4::broadcast(seconds * preDelaySampleRate), true);
    }
}

void OrvoAudioProcessor::convolveWetBuffer()
{
    const int index = juce::jlimit(0, numConvolutionEngines - 1, getImpulseResponseIndex());
    auto& engine = convolutionEngines[index];

    // Switching rooms starts the new room from silence: no crossfade between engines.
    if (index != currentImpulseResponseIndex)
    {
        currentImpulseResponseIndex = index;
        engine.reset();
    }

    juce::dsp::AudioBlock<float> block(wetBuffer);
    engine.process(juce::dsp::ProcessContextReplacing<float>(block));

    // Its buffers cleared, the engine starts again from silence, as after a room change.
    if (silenceNonFiniteSamples(wetBuffer.getArrayOfWritePointers(), 2, wetBuffer.getNumSamples()))
        engine.reset();
}

void OrvoAudioProcessor::mixDryAndWet(float* const* channels, int numOutputChannels, int numSamples)
{
    dryGainRamp.setTargetValue(getParameterValue(ParameterIndex::dryMix));
    wetGainRamp.setTargetValue(getParameterValue(ParameterIndex::wetMix));
    const bool duckerOn = isDuckerOn();
    widthRamp.setTargetValue(normalisedValue(ParameterIndex::stereoWidth));

    const float* dryLeft = dryBuffer.getReadPointer(0);
    const float* dryRight = dryBuffer.getReadPointer(1);
    const double rate = internalSampleRate;
    float lastDuckerGain = 1.0f;

    // Outside their ramps the levels are the same for every sample of the block.
    const float steadyDryGain = decibelsToGain(dryGainRamp.getTargetValue());
    const float steadyWetGain = decibelsToGain(wetGainRamp.getTargetValue());

    for (int i = 0; i < numSamples; ++i)
    {
        const float dryGain =
            dryGainRamp.isSmoothing() ? decibelsToGain(dryGainRamp.getNextValue()) : steadyDryGain;
        const float wetGain =
            wetGainRamp.isSmoothing() ? decibelsToGain(wetGainRamp.getNextValue()) : steadyWetGain;

        if (duckerThresholdRamp.isRamping())
            ducker.setThreshold(duckerThresholdRamp.getNextValue());
        if (duckerAttackRamp.isRamping())
            ducker.setAttackTime(duckerAttackRamp.getNextValue());
        if (duckerReleaseRamp.isRamping())
            ducker.setReleaseTime(duckerReleaseRamp.getNextValue());

        const float dryL = dryLeft[i];
        const float dryR = dryRight[i];
        float wetL = frameBuffer[i].lane(0);
        float wetR = frameBuffer[i].lane(1);

        // The ducker follows the dry signal even while it is off, so that switching it on
        // applies a gain that already reflects what was just played.
        lastDuckerGain = ducker.processSample((dryL + dryR) * duckerSidechainWeight);
        if (duckerOn)
        {
            wetL *= lastDuckerGain;
            wetR *= lastDuckerGain;
        }

        if (highCutRamp.isRamping())
        {
            const auto lowPass =
                juce::IIRCoefficients::makeLowPass(rate, highCutRamp.getNextValue(), cutFilterQ);
            cutFilters[highCutLeft].setCoefficients(lowPass);
            cutFilters[highCutRight].setCoefficients(lowPass);
        }
        if (lowCutRamp.isRamping())
        {
            const auto highPass =
                juce::IIRCoefficients::makeHighPass(rate, lowCutRamp.getNextValue(), cutFilterQ);
            cutFilters[lowCutLeft].setCoefficients(highPass);
            cutFilters[lowCutRight].setCoefficients(highPass);
        }
        wetL = cutFilters[lowCutLeft].processSingleSampleRaw(
            cutFilters[highCutLeft].processSingleSampleRaw(wetL));
        wetR = cutFilters[lowCutRight].processSingleSampleRaw(
            cutFilters[highCutRight].processSingleSampleRaw(wetR));

        if (numOutputChannels > 1)
        {
            // Width 1 leaves the pair alone, 0.5 makes it mono, 0 swaps the sides.
            const float signedWidth = 2.0f * widthRamp.getNextValue() - 1.0f;
            if (signedWidth < 0.0f)
                std::swap(wetL, wetR);
            const float mid = (wetL + wetR) * 0.5f;
            const float side = (wetR - wetL) * 0.5f * std::abs(signedWidth);
            wetL = mid - side;
            wetR = mid + side;
        }

        wetL *= wetMakeUpGain;
        wetR *= wetMakeUpGain;

        channels[0][i] = wetGain * wetL + dryGain * dryL;
        if (numOutputChannels > 1)
            channels[1][i] = wetGain * wetR + dryGain * dryR;
    }

    clearNonFiniteMixStates();
    // A ducker found non-finite has just forgotten its reduction: its gain is 1 again.
    if (duckerOn && numSamples > 0)
        duckerGain.store(std::isfinite(lastDuckerGain) ? lastDuckerGain : 1.0f, std::memory_order_relaxed);
}

// The ducker and the cut filters run sample by sample inside the mix, where a check per
// sample would cost more than the block's single look at their few state values.
void OrvoAudioProcessor::clearNonFiniteMixStates()
{
    if (!std::isfinite(ducker.getState()))
        ducker.clear();
    for (CheckableIIRFilter& filter : cutFilters)
        if (!filter.hasFiniteState())
            filter.reset();
}

void OrvoAudioProcessor::updateOutputPeaks(float* const* channels, int numChannels, int numSamples)
{
    const float left = peakOf(channels[0], numSamples, outputPeakLeft.load(std::memory_order_relaxed));
    outputPeakLeft.store(left, std::memory_order_relaxed);
    if (numChannels == 2)
        outputPeakRight.store(
            peakOf(channels[1], numSamples, outputPeakRight.load(std::memory_order_relaxed)),
            std::memory_order_relaxed);
    else
        outputPeakRight.store(left, std::memory_order_relaxed);
}

void OrvoAudioProcessor::updateSpreadType()
{
    const int type = getChoiceIndex(ParameterIndex::spreadType);
    if (type == currentSpreadType)
        return;
    currentSpreadType = type;
    spread.setType(type);
}
