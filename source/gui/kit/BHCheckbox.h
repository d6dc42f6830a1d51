#pragma once

#include "gui/kit/BHParameterComponent.h"
#include "gui/kit/BHSwitchButton.h"

/** A parameter widget made of one BHSwitchButton filling its whole area: each toggle is
    reported as one complete gesture with the value 1 (on) or 0 (off). The button shows the
    parameter's state from setup on; the stored value follows at the first poll that finds the
    parameter away from 0. The checkbox draws nothing itself; its caption goes into the owner's
    background.
*/
class BHCheckbox : public BHParameterComponent, public BHBackgroundElement, public BHSwitchButton::Delegate
{
public:
    BHCheckbox();
    ~BHCheckbox() override;

    /** Reads the parameter's current value, gives the button its images and that state, adds it
        as a visible child and binds the checkbox to the index and delegate. */
    void setup(int index, BHParameterDelegate* newDelegate, const juce::Image& onImage,
               const juce::Image& offImage, const juce::Image& pressedImage);

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void resized() override;

    void setValue(float newValue, bool shouldRepaint) override;
    void setValue(float newValue) override;
    void parameterChanged(int index, float newValue) override;

    void switchChanged(BHSwitchButton* changedButton, bool newState) override;

    BHSwitchButton button;
};
