#include "gui/kit/BHCheckbox.h"

BHCheckbox::BHCheckbox() = default;

BHCheckbox::~BHCheckbox() = default;

void BHCheckbox::setup(int index, BHParameterDelegate* newDelegate, const juce::Image& onImage,
                       const juce::Image& offImage, const juce::Image& pressedImage)
{
    const auto current = newDelegate != nullptr ? newDelegate->getParameterNormalised(index) : 0.0f;

    button.onImage = onImage;
    button.offImage = offImage;
    button.delegate = this;
    button.state = current >= 0.5f;
    button.pressed = false;
    button.pressedImage = pressedImage;
    addAndMakeVisible(button);

    parameterIndex = index;
    delegate = newDelegate;
}

void BHCheckbox::mouseEnter(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->hoverEntered(this, parameterIndex);
}

void BHCheckbox::mouseExit(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->hoverExited(this, parameterIndex);
}

void BHCheckbox::resized()
{
    button.setBounds(getLocalBounds());
}

void BHCheckbox::setValue(float newValue, bool shouldRepaint)
{
    if (newValue == value)
        return;

    value = newValue;

    if (shouldRepaint)
    {
        button.state = value >= 0.5f;
        button.repaint();
    }
}

void BHCheckbox::setValue(float newValue)
{
    setValue(newValue, true);
}

void BHCheckbox::parameterChanged(int, float newValue)
{
    setValue(newValue, true);
}

void BHCheckbox::switchChanged(BHSwitchButton*, bool newState)
{
    const auto reported = newState ? 1.0f : 0.0f;

    // The button only becomes clickable in setup, which also sets the delegate; a checkbox that
    // was never set up reports nothing.
    if (!beginGesture())
        return;

    reportValueChanged(reported);

    if (value != reported)
        value = reported;

    endGesture();
}
