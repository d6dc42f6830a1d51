#include "gui/OrvoAudioProcessorEditor.h"

#include "engine/OrvoAudioProcessor.h"
#include "gui/ParameterValueText.h"

OrvoAudioProcessorEditor::OrvoAudioProcessorEditor(OrvoAudioProcessor& owner)
    : juce::AudioProcessorEditor(owner)
{
    setSize(editorWidth, editorHeight);
}

OrvoAudioProcessorEditor::~OrvoAudioProcessorEditor() = default;

void OrvoAudioProcessorEditor::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff1d1b1b));
}

juce::String OrvoAudioProcessorEditor::formatParameterValue(int parameterIndex, float normalised)
{
    return parameterValueText(parameterIndex, normalised);
}
