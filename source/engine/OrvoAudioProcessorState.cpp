#include "engine/OrvoAudioProcessor.h"

#include <cmath>

void OrvoAudioProcessor::getStateInformation(juce::MemoryBlock& destData)
{
    writeState(destData, false);
}

void OrvoAudioProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    readState(data, sizeInBytes, false);
}

void OrvoAudioProcessor::writeState(juce::MemoryBlock& destination, bool presetForm)
{
    // Appends; the block is cut to what was written when the stream goes.
    juce::MemoryOutputStream stream(destination, true);
    for (int index = 0; index < numParameters; ++index)
        stream.writeFloat(normalisedValue(index));
    stream.writeBool(mixLock);

    if (presetForm)
        return;

    const auto current = presetLibrary.getCurrentPreset();
    if (current.valid)
    {
        const auto categories = presetLibrary.getCategories();
        stream.writeInt(categories[current.categoryIndex].name.hashCode());
        stream.writeInt(current.name.hashCode());
    }
}

void OrvoAudioProcessor::readState(const void* data, int sizeInBytes, bool presetForm)
{
    const auto size = data != nullptr ? static_cast<size_t>(juce::jmax(0, sizeInBytes)) : size_t{0};
    juce::MemoryInputStream stream(data, size, false);

    // With the mix locked a preset leaves the dry and wet levels alone.
    const bool keepMixLevels = presetForm && mixLock;
    const auto& parameters = getParameters();
    for (int index = 0; index < numParameters; ++index)
    {
        if (keepMixLevels && (index == ParameterIndex::dryMix || index == ParameterIndex::wetMix))
            continue;

        // Missing bytes read as 0. JUCE would hand a NaN or an infinity on to the DSP
        // unclamped, so such a value falls back to the parameter's default.
        float value = stream.readFloat();
        auto* parameter = parameters[index];
        if (!std::isfinite(value))
            value = parameter->getDefaultValue();
        parameter->setValue(value);
        parameter->sendValueChangedMessageToListeners(parameter->getValue());
    }

    const bool flag = stream.readBool();
    if (!presetForm)
    {
        mixLock = flag;
        if (!stream.isExhausted())
        {
            const int categoryHash = stream.readInt();
            const int presetHash = stream.readInt();
            if (!presetLibrary.selectPresetByHashes(categoryHash, presetHash))
                presetLibrary.current.valid = false;
        }
    }

    sendChangeMessage();
}
