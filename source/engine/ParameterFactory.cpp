#include "engine/ParameterFactory.h"

juce::String parameterIdentifier(const ParameterDescriptor& descriptor)
{
    return juce::String(descriptor.name).removeCharacters(" ");
}

std::unique_ptr<juce::RangedAudioParameter> createParameter(const ParameterDescriptor& descriptor)
{
    const juce::ParameterID id{parameterIdentifier(descriptor), 1};
    const juce::String name(descriptor.name);

    switch (descriptor.type)
    {
        case ParameterType::floatType:
        {
            // High Cut's default lies past its range; hosts see it at the top, 1.0.
            const float normalisedDefault =
                juce::jlimit(0.0f, 1.0f, descriptor.convertTo0to1(descriptor.defaultValue.asFloat));
            return std::make_unique<juce::AudioParameterFloat>(
                id, name, juce::NormalisableRange<float>(0.0f, 1.0f), normalisedDefault);
        }
        case ParameterType::intType:
            return std::make_unique<juce::AudioParameterInt>(
                id, name, descriptor.minimum.asInt, descriptor.maximum.asInt, descriptor.defaultValue.asInt);
        case ParameterType::boolType:
            return std::make_unique<juce::AudioParameterBool>(id, name, descriptor.defaultValue.asInt != 0);
        case ParameterType::choiceType:
        {
            juce::StringArray choices;
            for (int i = 0; i <= descriptor.maximum.asInt; ++i)
                choices.add(descriptor.choices[i]);
            return std::make_unique<juce::AudioParameterChoice>(id, name, choices,
                                                                descriptor.defaultValue.asInt);
        }
    }
    return nullptr;
}
