#include "presets/browser/PMSimpleButton.h"

PMSimpleButton::PMSimpleButton() = default;

PMSimpleButton::~PMSimpleButton() = default;

void PMSimpleButton::setImages(const juce::Image& normal, const juce::Image& pressedFace,
                               const juce::Image& disabled, Delegate* newDelegate, PMImageSize size)
{
    normalImage = normal;
    pressedImage = pressedFace;
    disabledImage = disabled;
    delegate = newDelegate;
    imageSize = size;
}

void PMSimpleButton::setButtonEnabled(bool shouldBeEnabled)
{
    if (enabled == shouldBeEnabled)
        return;

    enabled = shouldBeEnabled;
    repaint();
}

void PMSimpleButton::mouseDown(const juce::MouseEvent&)
{
    if (!enabled)
        return;

    pressed = true;
    repaint();
}

void PMSimpleButton::mouseUp(const juce::MouseEvent& event)
{
    if (!enabled || !pressed)
        return;

    pressed = false;

    // The delegate runs with the pressed state already cleared and before the repaint.
    if (juce::isPositiveAndBelow(event.x, getWidth()) && juce::isPositiveAndBelow(event.y, getHeight()) &&
        delegate != nullptr)
        delegate->buttonClicked(this);

    repaint();
}

const juce::Image& PMSimpleButton::currentFace() const
{
    if (!enabled)
        return disabledImage;

    return pressed ? pressedImage : normalImage;
}

void PMSimpleButton::paint(juce::Graphics& g)
{
    if (normalImage.isValid())
    {
        const auto& face = currentFace();

        if (!face.isValid())
            return;

        auto destination = getLocalBounds().toFloat();

        if (imageSize.width > 0.0f && imageSize.height > 0.0f)
            destination = {static_cast<float>(getWidth()) * 0.5f - imageSize.width * 0.5f,
                           static_cast<float>(getHeight()) * 0.5f - imageSize.height * 0.5f, imageSize.width,
                           imageSize.height};

        g.drawImage(face, destination, juce::RectanglePlacement::stretchToFit);
        return;
    }

    // Without artwork the button still shows where it is and still works.
    g.fillAll(juce::Colour(0xff000000));
    g.setColour(juce::Colour(enabled ? 0xffffffff : 0xff808080));
    g.setFont(g.getCurrentFont().withHeight(14.0f));
    g.drawText(labelText, getLocalBounds(), juce::Justification::centred, true);
}
