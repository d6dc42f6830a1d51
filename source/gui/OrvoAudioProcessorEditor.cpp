#include "gui/OrvoAudioProcessorEditor.h"

#include "engine/OrvoAudioProcessor.h"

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
