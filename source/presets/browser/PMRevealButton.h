#pragma once

#include "presets/PresetEntry.h"
#include "presets/browser/PMSimpleButton.h"
#include "presets/browser/PresetBarStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The preset bar: the shown preset's name between a previous and a next arrow.

    A click on the name asks for the browser; the arrows step. The arrows' enabled states are
    asked of the delegate each time a preset is shown, and only then.
*/
class PMRevealButton : public juce::Component, public PMSimpleButton::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void revealClicked() = 0;
        virtual void nextClicked() = 0;
        virtual void previousClicked() = 0;
        virtual bool hasNext() = 0;
        virtual bool hasPrevious() = 0;
    };

    PMRevealButton(Delegate& delegate, PresetBarStyle style);
    ~PMRevealButton() override;

    /** Shows an entry (its name, in the colour for its valid flag) and updates the arrows. */
    void setPreset(const PresetEntry& entry);

    const PresetEntry& getPreset() const { return preset; }
    const PresetBarStyle& getStyle() const { return style; }
    bool isPressed() const { return pressed; }

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(PMSimpleButton* button) override;

private:
    PresetBarStyle style;
    bool pressed = false;
    Delegate& delegate;
    PresetEntry preset;

public:
    PMSimpleButton previousButton;
    PMSimpleButton nextButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PMRevealButton)
};
