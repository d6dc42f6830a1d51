#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The display size of a button face; 0 in either direction means "fill the button". */
struct PMImageSize
{
    float width = 0.0f;
    float height = 0.0f;
};

/** The push button of the preset bar and the browser, drawn from up to three faces.

    Its enabled state is its own and independent of JUCE's component enabled state, so a disabled
    button still receives mouse events and simply ignores them. A click is decided at release: the
    press must have started on the enabled button and end inside it.
*/
class PMSimpleButton : public juce::Component
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void buttonClicked(PMSimpleButton* button) = 0;
    };

    PMSimpleButton();
    ~PMSimpleButton() override;

    /** Stores the faces, the delegate and the display size of the faces; it neither repaints nor
        changes the enabled state. */
    void setImages(const juce::Image& normal, const juce::Image& pressed, const juce::Image& disabled,
                   Delegate* delegate, PMImageSize size);

    /** Repaints only when the state changes. */
    void setButtonEnabled(bool shouldBeEnabled);

    bool isButtonEnabled() const { return enabled; }
    bool isPressed() const { return pressed; }

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    /** Drawn only by the face used when the normal image is missing. */
    juce::String labelText;

private:
    const juce::Image& currentFace() const;

    juce::Image normalImage;
    juce::Image pressedImage;
    juce::Image disabledImage;
    PMImageSize imageSize;
    Delegate* delegate = nullptr;
    bool enabled = true;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PMSimpleButton)
};
