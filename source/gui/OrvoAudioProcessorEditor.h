#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class OrvoAudioProcessor;

// The plug-in's window: a fixed 895 x 335 pixels.
class OrvoAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit OrvoAudioProcessorEditor(OrvoAudioProcessor& owner);
    ~OrvoAudioProcessorEditor() override;

    void paint(juce::Graphics& g) override;

    /** The value tooltip's text of a parameter at a normalised value. */
    static juce::String formatParameterValue(int parameterIndex, float normalised);

    static constexpr int editorWidth = 895;
    static constexpr int editorHeight = 335;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OrvoAudioProcessorEditor)
};
