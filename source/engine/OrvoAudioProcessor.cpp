#include "engine/OrvoAudioProcessor.h"

#include "engine/ImpulseResponseLibrary.h"
#include "engine/ParameterFactory.h"
#include "gui/OrvoAudioProcessorEditor.h"

OrvoAudioProcessor::OrvoAudioProcessor()
    : juce::AudioProcessor(BusesProperties()
                               .withInput("Input", juce::AudioChannelSet::stereo(), true)
                               .withOutput("Output", juce::AudioChannelSet::stereo(), true))
{
    for (const auto& descriptor : parameterDescriptors)
        if (auto parameter = createParameter(descriptor))
            addParameter(parameter.release());
}

OrvoAudioProcessor::~OrvoAudioProcessor() = default;

const juce::String OrvoAudioProcessor::getName() const
{
    return "Orvo";
}

void OrvoAudioProcessor::prepareToPlay(double sampleRate, int)
{
    internalSampleRate = juce::jmax(sampleRate, 44100.0);
}

void OrvoAudioProcessor::releaseResources() {}

void OrvoAudioProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    for (int channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.copyFrom(channel, 0, buffer, 0, 0, buffer.getNumSamples());
}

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

void OrvoAudioProcessor::getStateInformation(juce::MemoryBlock& destData)
{
    juce::MemoryOutputStream stream(destData, true);
    for (auto* parameter : getParameters())
        stream.writeFloat(parameter->getValue());
    stream.writeBool(mixLock);
}

void OrvoAudioProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    juce::MemoryInputStream stream(data, static_cast<size_t>(juce::jmax(0, sizeInBytes)), false);
    for (auto* parameter : getParameters())
    {
        parameter->setValue(stream.readFloat());
        parameter->sendValueChangedMessageToListeners(parameter->getValue());
    }
    mixLock = stream.readBool();
    sendChangeMessage();
}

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

void OrvoAudioProcessor::getMeterLevels(float& outputLeft, float& outputRight, float& input, float& ducker)
{
    outputLeft = outputPeakLeft.exchange(0.0f, std::memory_order_relaxed);
    outputRight = outputPeakRight.exchange(0.0f, std::memory_order_relaxed);
    input = inputPeak.exchange(0.0f, std::memory_order_relaxed);
    ducker = isDuckerOn() ? duckerGain.load(std::memory_order_relaxed) : 1.0f;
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

bool OrvoAudioProcessor::isDuckerOn() const
{
    return isSwitchOn(normalisedValue(ParameterIndex::duckerOn));
}

int OrvoAudioProcessor::getImpulseResponseIndex() const
{
    return impulseResponseIndex(getRoomIndex(), getChoiceIndex(ParameterIndex::roomMicPattern),
                                getChoiceIndex(ParameterIndex::roomCharacter));
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvoAudioProcessor();
}
