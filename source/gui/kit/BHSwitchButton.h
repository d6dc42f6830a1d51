#pragma once

#include "gui/kit/BHBackgroundElement.h"

#include <functional>

/** Two-state image button: shows its on or off image (or a pressed image while held), toggles
    when a press is released over it, and tells its delegate and then its onClick callback. It
    knows nothing of parameters. While disabled (itself or an ancestor) it neither shows a press
    nor toggles. Without both the on and the off image it draws a vector face reading "On" or
    "Off".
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
    /** Toggles when released within the button, edges included; repaints either way. */
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;

    virtual void paintFallback(juce::Graphics& g);

    std::function<void(BHSwitchButton*, bool)> onClick;
    bool state = false;
    bool pressed = false;
    juce::Image onImage;
    juce::Image offImage;
    /** Optional; without it a held button shows its current image at opacity 0.8. */
    juce::Image pressedImage;
    Delegate* delegate = nullptr;
};
