#pragma once

#include "gui/DuckerSlider.h"
#include "gui/OrvoKnob.h"
#include "gui/OrvoMeter.h"
#include "gui/OrvoNotePopup.h"
#include "gui/OrvoRadioList.h"
#include "gui/OrvoSwitchKnob.h"
#include "gui/kit/BHBackground.h"
#include "gui/kit/BHCheckbox.h"
#include "gui/kit/BHParameterDelegate.h"
#include "gui/kit/BHTooltip.h"
#include "presets/browser/PresetManagerController.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class OrvoAudioProcessor;

/** The plug-in's window: a fixed 895 x 335 pixels holding one widget per user-facing parameter,
    the level and ducker meters, the mix-lock button and the note picker of the synchronised
    pre-delay, over a background that is rendered once per layout at twice the resolution.

    The editor is every widget's BHParameterDelegate: a widget gesture becomes a host gesture on
    the parameter of the same index, and host changes reach the widgets only through the 16 ms
    poll, never through parameter listeners. The same tick switches the pre-delay and ducker
    widgets and feeds the meters from the processor's meter values.

    Whether the output is mono is decided once, at construction: a mono processor skips Spread
    and the width stage, so their controls are disabled and their captions dimmed for the
    editor's whole life.

    The preset bar sits in the top right corner and opens the preset browser over the editor. The
    editor serves the browser's controller the processor's state in preset form, and after every
    change message of the processor (a restore, an applied preset) shows the current preset's
    category, so that the bar and the lists follow the library's selection.
*/
class OrvoAudioProcessorEditor : public juce::AudioProcessorEditor,
                                 public BHParameterDelegate,
                                 public juce::Timer,
                                 public PresetManagerController::PresetDataProvider,
                                 public juce::ChangeListener
{
public:
    explicit OrvoAudioProcessorEditor(OrvoAudioProcessor& owner);
    ~OrvoAudioProcessorEditor() override;

    /** The pre-rendered background and the version text. */
    void paint(juce::Graphics& g) override;
    /** Places every widget at its fixed rectangle and renders the background again. */
    void resized() override;

    /** Polls the parameters, switches the pre-delay and ducker widgets, feeds the meters. */
    void timerCallback() override;

    void parameterValueChanged(BHParameterComponent* component, int index, float value) override;
    void gestureBegan(BHParameterComponent* component, int index) override;
    void gestureEnded(BHParameterComponent* component, int index) override;
    float getParameterDefault(int index) override;
    float getParameterNormalised(int index) override;

    std::unique_ptr<juce::MemoryBlock> getStateData() override;
    void setStateData(const void* data, int size) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    /** The preset bar's and browser's controller, which the editor owns. */
    PresetManagerController& getPresetController() const { return *presetController; }

    /** The value tooltip's text of a parameter at a normalised value. */
    static juce::String formatParameterValue(int parameterIndex, float normalised);

    static constexpr int editorWidth = 895;
    static constexpr int editorHeight = 335;
    static constexpr int tickMilliseconds = 16;

private:
    /** The host-visible parameter of an index, or null outside the parameter list (index -1). */
    juce::AudioProcessorParameter* hostParameter(int index) const;

    void setUpKnob(OrvoKnob& knob, int index, const juce::Image& knobImage, const juce::String& caption,
                   const BHTextStyle& style, int sizeClass, int arcMode);
    void setUpSwitch(OrvoSwitchKnob& knob, int index, const juce::Image& knobImage, int positionCount,
                     const juce::String& caption, const BHTextStyle& style);
    void setUpSlider(DuckerSlider& slider, int index, const juce::String& caption, const BHTextStyle& style,
                     bool skewDisplay);
    void updatePreDelaySync();
    void updateDuckerDimming();
    void updateMeters();

    OrvoAudioProcessor& orvoProcessor;

    // Declaration order is the teardown's order, reversed.
    OrvoKnob gainKnob;
    OrvoKnob highCutKnob;
    OrvoKnob lowCutKnob;
    OrvoKnob preDelayKnob;
    BHCheckbox duckerCheckbox;
    DuckerSlider thresholdSlider;
    DuckerSlider attackSlider;
    DuckerSlider releaseSlider;
    OrvoKnob fatnessKnob;
    OrvoKnob spreadKnob;
    OrvoKnob stereoKnob;
    OrvoKnob dryKnob;
    OrvoKnob wetKnob;
    OrvoRadioList roomList;
    OrvoSwitchKnob micSwitch;
    OrvoSwitchKnob characterSwitch;
    SmallOrvoSwitchKnob spreadTypeSwitch;
    OrvoNotePopup notePicker;
    BHCheckbox syncCheckbox;
    // No parameter: it drives the processor's mixLock and is told apart by identity.
    BHCheckbox lockCheckbox;
    OrvoMeter leftMeter;
    OrvoMeter rightMeter;
    OrvoCompressorMeter duckerMeter;
    BHTooltip valueTooltip;
    BHBackground background;
    // Owns the preset browser's view and the preset bar; deleted first of all.
    std::unique_ptr<PresetManagerController> presetController;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OrvoAudioProcessorEditor)
};
