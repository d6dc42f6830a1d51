#pragma once

#include "gui/kit/BHBackgroundElement.h"
#include "gui/kit/BHHeldPress.h"

#include <functional>

/** Two-state image button: shows its on or off image (or a pressed image while held), toggles
    when a press is released over it, and tells its delegate and then its onClick callback. It
    knows nothing of parameters. While disabled (itself or an ancestor) it neither shows a press
    nor toggles; a press that began while disabled, or that disabling cut off, toggles nothing on
    release, also when the button is enabled again before it. Without both the on and the off
    image it draws a vector face reading "On" or "Off".
*/
class BHSwitchButton : public juce::Component, public BHBackgroundElement
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate();
        virtual void switchChanged(BHSwitchButton* button, bool newState) = 0;
        virtual void reservedHookA();
        virtual void reservedHookB();
    };

    BHSwitchButton();
    ~BHSwitchButton() override;

    void mouseDown(const juce::MouseEvent& e) override;
    /** Toggles when a held press is released within the button, edges included; repaints either
        way. */
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    /** Cuts off a held press when the button or an ancestor is disabled. */
    void enablementChanged() override;

    virtual void paintFallback(juce::Graphics& g);

    std::function<void(BHSwitchButton*, bool)> onClick;
    bool state = false;
    bool pressed = false;
    juce::Image onImage;
    juce::Image offImage;
    /** Optional; without it a held button shows its current image at opacity 0.8. */
    juce::Image pressedImage;
    Delegate* delegate = nullptr;

private:
    BHHeldPress press;
};
