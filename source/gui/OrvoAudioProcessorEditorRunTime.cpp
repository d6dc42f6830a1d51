// The editor while it is open: the 16 ms tick and the delegate through which every widget reads and
// writes its parameter; and the teardown.

#include "gui/OrvoAudioProcessorEditor.h"

#include "engine/OrvoAudioProcessor.h"
#include "gui/ParameterValueText.h"

namespace
{
constexpr int tooltipHeight = 20;
constexpr int tooltipAbove = 0;
constexpr float tooltipGap = 10.0f;

constexpr float disabledAlpha = 0.5f;

// Wide enough for the longest text of each unit: "-100%", "-24.0 dB", "200.0 ms", "20.00 kHz".
int tooltipWidthForUnit(const juce::String& unit)
{
    if (unit == "%")
        return 50;

    if (unit == "Hz")
        return 70;

    return 60;
}
} // namespace

OrvoAudioProcessorEditor::~OrvoAudioProcessorEditor()
{
    // A host may close the editor while the user holds a widget: the held gestures end first,
    // while every widget, the tooltip and the host parameters are still there, or the host would
    // keep the parameter latched in touch automation.
    endParameterGestures(*this);

    // The browser first (controller, view and preset bar, closing an open browser or dialogue),
    // then the change messages that would refresh it.
    presetController.reset();
    orvoProcessor.removeChangeListener(this);

    // Then the members go in reverse declaration order, and the bases stop the timer and detach the
    // editor from the processor.
}

juce::AudioProcessorParameter* OrvoAudioProcessorEditor::hostParameter(int index) const
{
    const auto& parameters = orvoProcessor.getParameters();
    return juce::isPositiveAndBelow(index, parameters.size()) ? parameters[index] : nullptr;
}

void OrvoAudioProcessorEditor::timerCallback()
{
    // Host automation and state restores reach the widgets only here.
    syncParameterComponents(*this);

    updatePreDelaySync();
    updateDuckerDimming();
    updateMeters();
}

void OrvoAudioProcessorEditor::updatePreDelaySync()
{
    // Set on every tick: JUCE ignores a repeated setEnabled or setAlpha with the same value.
    const bool synced = isSwitchOn(syncCheckbox.getValue());

    preDelayKnob.setEnabled(!synced);
    preDelayKnob.setAlpha(synced ? disabledAlpha : 1.0f);
    notePicker.opener.setEnabled(synced);
    notePicker.opener.setAlpha(synced ? 1.0f : disabledAlpha);
}

void OrvoAudioProcessorEditor::updateDuckerDimming()
{
    // Dimmed only: the user can still set the ducker up while it is off. Repainted only on a change.
    const bool off = !isSwitchOn(duckerCheckbox.getValue());

    if (duckerMeter.dimmed != off)
    {
        duckerMeter.dimmed = off;
        duckerMeter.repaint();
    }

    for (auto* slider : {&thresholdSlider, &attackSlider, &releaseSlider})
    {
        if (slider->dimmed != off)
        {
            slider->dimmed = off;
            slider->repaint();
        }
    }
}

void OrvoAudioProcessorEditor::updateMeters()
{
    // Reads the peaks since the last tick and starts new ones; the ducker reads 1 while it is off.
    float outputLeft = 0.0f;
    float outputRight = 0.0f;
    float input = 0.0f;
    float duckerGain = 1.0f;
    orvoProcessor.getMeterLevels(outputLeft, outputRight, input, duckerGain);

    leftMeter.setLevel(gainToDecibelsForMeter(outputLeft));
    rightMeter.setLevel(gainToDecibelsForMeter(outputRight));

    if (duckerMeter.isEnabled())
    {
        // The gain first: the level's repaint advances the gain's glide.
        duckerMeter.setGain(duckerGain);
        duckerMeter.setLevel(gainToDecibelsForMeter(input));
    }
}

void OrvoAudioProcessorEditor::gestureBegan(BHParameterComponent* component, int index)
{
    auto* parameter = hostParameter(index);

    if (parameter == nullptr)
        return;

    const auto& descriptor = parameterDescriptors[static_cast<size_t>(index)];

    // Only continuous controls show their value while they move.
    if (descriptor.type == ParameterType::floatType)
    {
        valueTooltip.showAt(component, tooltipWidthForUnit(descriptor.unit), tooltipHeight, tooltipAbove,
                            tooltipGap, {}, juce::Justification::centred);
        valueTooltip.setText(formatParameterValue(index, component->getDisplayValue()));
    }

    parameter->beginChangeGesture();
}

void OrvoAudioProcessorEditor::parameterValueChanged(BHParameterComponent* component, int index, float value)
{
    if (index == -1)
    {
        // The lock is no host parameter: it only tells the processor to keep the mix on preset loads.
        if (component == &lockCheckbox)
            orvoProcessor.mixLock = isSwitchOn(value);

        return;
    }

    auto* parameter = hostParameter(index);

    if (parameter == nullptr)
        return;

    // Visible only when the gesture began on a continuous control.
    valueTooltip.setText(formatParameterValue(index, value));
    parameter->setValueNotifyingHost(value);
}

void OrvoAudioProcessorEditor::gestureEnded(BHParameterComponent*, int index)
{
    auto* parameter = hostParameter(index);

    if (parameter == nullptr)
        return;

    // The tooltip stays a moment and then fades out by itself.
    valueTooltip.fadingIn = false;
    parameter->endChangeGesture();
}

float OrvoAudioProcessorEditor::getParameterDefault(int index)
{
    auto* parameter = hostParameter(index);
    return parameter != nullptr ? parameter->getDefaultValue() : 0.0f;
}

float OrvoAudioProcessorEditor::getParameterNormalised(int index)
{
    auto* parameter = hostParameter(index);
    return parameter != nullptr ? parameter->getValue() : 0.0f;
}
