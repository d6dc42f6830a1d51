#include "engine/OrvoAudioProcessor.h"

#include "engine/ImpulseResponseLibrary.h"
#include "engine/ParameterFactory.h"
#include "engine/dsp/AlignedStorage.h"
#include "engine/dsp/PreDelayTiming.h"
#include "gui/OrvoAudioProcessorEditor.h"
#include "presets/AppDataFolders.h"

#include <cmath>

namespace
{
float defaultField(int parameterIndex)
{
    return parameterDescriptors[static_cast<size_t>(parameterIndex)].defaultAsFloat();
}

// A ramp that starts at rest on a value.
void startRampAt(SmoothedFloat4& ramp, float value)
{
    ramp.setTargetValue(value);
    ramp.snapToTarget();
}

constexpr double cutFilterQAtPreparation = 0.55;
} // namespace

OrvoAudioProcessor::OrvoAudioProcessor()
    : juce::AudioProcessor(BusesProperties()
                               .withInput("Input", juce::AudioChannelSet::stereo(), true)
                               .withOutput("Output", juce::AudioChannelSet::stereo(), true))
    , assetArchive(findAppDataFile("Orvo", "appdata/Assets.bha"))
    , presetLibrary("Factory Presets", "User Presets")
{
    for (const auto& descriptor : parameterDescriptors)
        if (auto parameter = createParameter(descriptor))
            addParameter(parameter.release());

    // The table's default fields as they stand: High Cut starts at 20000 Hz although its
    // parameter range is 0..1.
    startRampAt(inputGainRamp, defaultField(ParameterIndex::inputGain));
    startRampAt(duckerThresholdRamp, defaultField(ParameterIndex::duckerThreshold));
    startRampAt(duckerAttackRamp, defaultField(ParameterIndex::duckerAttack) * 0.001f);
    startRampAt(duckerReleaseRamp, defaultField(ParameterIndex::duckerRelease) * 0.001f);
    startRampAt(highCutRamp, defaultField(ParameterIndex::highCut));
    startRampAt(lowCutRamp, defaultField(ParameterIndex::lowCut));

    loadConvolutionEngines();

    presetLibrary.selectPresetByNames("INIT", "INIT");
}

void OrvoAudioProcessor::loadConvolutionEngines()
{
    convolutionEngines.reset(new juce::dsp::Convolution[numConvolutionEngines]);

    // Each engine decodes, resamples and normalises its own copy on its loader thread;
    // nothing waits for them here.
    int loaded = 0;
    for (int entry = 0; entry < numEmbeddedResponses && loaded < numConvolutionEngines; ++entry)
    {
        if (!juce::String(embeddedResourceFileNames[entry]).contains(".wav"))
            continue;

        int size = 0;
        const void* data = findEmbeddedResource(embeddedResourceNames[entry], size);
        auto* copy = impulseResponseCopies.add(new juce::MemoryBlock(data, static_cast<size_t>(size)));
        convolutionEngines[loaded++].loadImpulseResponse(
            copy->getData(), copy->getSize(), juce::dsp::Convolution::Stereo::yes,
            juce::dsp::Convolution::Trim::no, 0, juce::dsp::Convolution::Normalise::yes);
    }
}

OrvoAudioProcessor::~OrvoAudioProcessor()
{
    freeAligned(frameBuffer);
    frameBuffer = nullptr;
    // Deleting an engine stops its loader thread, which may still be reading its copy.
    convolutionEngines.reset();
    impulseResponseCopies.clear();
}

const juce::String OrvoAudioProcessor::getName() const
{
    return "Orvo";
}

void OrvoAudioProcessor::prepareToPlay(double sampleRate, int maximumExpectedSamplesPerBlock)
{
    internalSampleRate = juce::jmax(sampleRate, 44100.0);
    const auto rate = static_cast<float>(internalSampleRate);
    const int maximumBlock = juce::jmax(1, maximumExpectedSamplesPerBlock);

    const juce::dsp::ProcessSpec spec{internalSampleRate, static_cast<juce::uint32>(maximumBlock), 2};
    for (int engine = 0; engine < numConvolutionEngines; ++engine)
        convolutionEngines[engine].prepare(spec);

    // The free time even while synced: the first block crossfades to the tempo's time.
    preDelaySampleRate = rate;
    preDelayTime = getParameterValue(ParameterIndex::preDelay) / 1000.0f;
    preDelay.resize(preDelayLineLength(preDelaySampleRate));
    preDelay.setDelay(Float4::broadcast(preDelaySampleRate * preDelayTime), false);

    // Room to spare for hosts that send a little more than they announced.
    const int bufferLength = maximumBlock + 1024;
    dryBuffer.setSize(2, bufferLength);
    wetBuffer.setSize(2, bufferLength);
    if (frameBuffer == nullptr || frameBufferCapacity < bufferLength)
    {
        freeAligned(frameBuffer);
        frameBuffer = allocateFloat4Array(static_cast<size_t>(bufferLength));
    }
    frameBufferCapacity = frameBuffer != nullptr ? bufferLength : 0;

    inputGainRamp.snapToTarget();

    const int mixRampLength = static_cast<int>(std::floor(0.01 * internalSampleRate));
    dryGainRamp.setTargetValue(getParameterValue(ParameterIndex::dryMix));
    wetGainRamp.setTargetValue(getParameterValue(ParameterIndex::wetMix));
    dryGainRamp.reset(mixRampLength);
    wetGainRamp.reset(mixRampLength);

    highCutRamp.snapToTarget();
    lowCutRamp.snapToTarget();
    setCutFilterCoefficients(juce::IIRCoefficients::makeLowPass(
                                 internalSampleRate, highCutRamp.getTargetValue(), cutFilterQAtPreparation),
                             juce::IIRCoefficients::makeHighPass(
                                 internalSampleRate, lowCutRamp.getTargetValue(), cutFilterQAtPreparation));

    fatness.setPlugInControlTargets();
    fatness.prepare(rate);

    spread.prepare(rate);
    spread.reset();
    spread.leftBank.clear();
    spread.rightBank.clear();

    widthRamp.snapToTarget();
    updateSpreadType();

    ducker.prepare(rate);
    ducker.setThreshold(duckerThresholdRamp.getTargetValue());
    ducker.setAttackTime(duckerAttackRamp.getTargetValue());
    ducker.setReleaseTime(duckerReleaseRamp.getTargetValue());
    duckerThresholdRamp.snapToTarget();
    duckerAttackRamp.snapToTarget();
    duckerReleaseRamp.snapToTarget();
}

// Left filters first, as the coefficients are handed out at preparation.
void OrvoAudioProcessor::setCutFilterCoefficients(const juce::IIRCoefficients& lowPass,
                                                  const juce::IIRCoefficients& highPass)
{
    cutFilters[highCutLeft].setCoefficients(lowPass);
    cutFilters[lowCutLeft].setCoefficients(highPass);
    cutFilters[highCutRight].setCoefficients(lowPass);
    cutFilters[lowCutRight].setCoefficients(highPass);
}

void OrvoAudioProcessor::releaseResources() {}

void OrvoAudioProcessor::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // A mono input reaches both outputs of a mono-to-stereo layout.
    if (buffer.getNumChannels() == 2 && getTotalNumInputChannels() == 1 && !buffer.hasBeenCleared())
        buffer.copyFrom(1, 0, buffer, 0, 0, buffer.getNumSamples());
}

double OrvoAudioProcessor::getTailLengthSeconds() const
{
    return 3.3;
}

bool OrvoAudioProcessor::acceptsMidi() const
{
    return false;
}

bool OrvoAudioProcessor::producesMidi() const
{
    return false;
}

bool OrvoAudioProcessor::isMidiEffect() const
{
    return false;
}

juce::AudioProcessorEditor* OrvoAudioProcessor::createEditor()
{
    return new OrvoAudioProcessorEditor(*this);
}

bool OrvoAudioProcessor::hasEditor() const
{
    return true;
}

int OrvoAudioProcessor::getNumPrograms()
{
    return 1;
}

int OrvoAudioProcessor::getCurrentProgram()
{
    return 0;
}

void OrvoAudioProcessor::setCurrentProgram(int) {}

const juce::String OrvoAudioProcessor::getProgramName(int)
{
    return {};
}

void OrvoAudioProcessor::changeProgramName(int, const juce::String&) {}

bool OrvoAudioProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto input = layouts.getMainInputChannelSet();
    const auto output = layouts.getMainOutputChannelSet();

    if (output == mono)
        return input == mono;
    if (output == stereo)
        return input == mono || input == stereo;
    return false;
}

void OrvoAudioProcessor::getMeterLevels(float& outputLeft, float& outputRight, float& input,
                                        float& duckerLevel)
{
    outputLeft = outputPeakLeft.exchange(0.0f, std::memory_order_relaxed);
    outputRight = outputPeakRight.exchange(0.0f, std::memory_order_relaxed);
    input = inputPeak.exchange(0.0f, std::memory_order_relaxed);
    duckerLevel = isDuckerOn() ? duckerGain.load(std::memory_order_relaxed) : 1.0f;
}

float OrvoAudioProcessor::normalisedValue(int index) const
{
    return getParameters()[index]->getValue();
}

float OrvoAudioProcessor::getParameterValue(int index) const
{
    return realValueFromNormalised(index, normalisedValue(index));
}

int OrvoAudioProcessor::getChoiceIndex(int index) const
{
    const auto* parameter = static_cast<const juce::RangedAudioParameter*>(getParameters()[index]);
    return juce::roundToInt(parameter->convertFrom0to1(parameter->getValue()));
}

int OrvoAudioProcessor::getRoomIndex() const
{
    return getChoiceIndex(ParameterIndex::room);
}

int OrvoAudioProcessor::getImpulseResponseIndex() const
{
    return impulseResponseIndex(getRoomIndex(), getChoiceIndex(ParameterIndex::roomMicPattern),
                                getChoiceIndex(ParameterIndex::roomCharacter));
}

bool OrvoAudioProcessor::isDuckerOn() const
{
    return isSwitchOn(normalisedValue(ParameterIndex::duckerOn));
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvoAudioProcessor();
}
