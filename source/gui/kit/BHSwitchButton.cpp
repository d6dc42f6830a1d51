/*
 * Implements the switch's press handling and drawing. A press opens only when the held-press
 * object accepts it, and then it marks the button pressed and repaints. A release clears the
 * pressed look in every case, but it toggles state, tells the delegate and then calls onClick only
 * when the press was still held and the release lies within the bounds. Disabling cuts off the
 * held press, so a later release toggles nothing. paint centres the chosen image at half its pixel
 * size, or falls back to a rounded box reading On or Off.
 */
#include "gui/kit/BHSwitchButton.h"

BHSwitchButton::Delegate::~Delegate() = default;

void BHSwitchButton::Delegate::reservedHookA() {}

void BHSwitchButton::Delegate::reservedHookB() {}

BHSwitchButton::BHSwitchButton() = default;

BHSwitchButton::~BHSwitchButton() = default;

void BHSwitchButton::mouseDown(const juce::MouseEvent&)
{
    if (!press.begin(*this))
        return;

    pressed = true;
    repaint();
}

void BHSwitchButton::mouseUp(const juce::MouseEvent& e)
{
    // Released also when it was disabled meanwhile, so that it is not left drawn pressed.
    pressed = false;

    // press.end() is evaluated first, so a held press is closed even when the release lies
    // outside; the edges count as inside, so a release at x equal to getWidth still toggles.
    if (press.end() && e.x >= 0 && e.x <= getWidth() && e.y >= 0 && e.y <= getHeight())
    {
        state = !state;

        if (delegate != nullptr)
            delegate->switchChanged(this, state);

        if (onClick)
            onClick(this, state);
    }

    repaint();
}

void BHSwitchButton::enablementChanged()
{
    press.cutOffIfDisabled(*this);
}

void BHSwitchButton::paint(juce::Graphics& g)
{
    if (!onImage.isValid() || !offImage.isValid())
    {
        paintFallback(g);
        return;
    }

    const auto showPressedImage = pressed && pressedImage.isValid();
    g.setOpacity(pressed && !pressedImage.isValid() ? 0.8f : 1.0f);

    const auto& face = showPressedImage ? pressedImage : (state ? onImage : offImage);
    // Example: a 40 by 40 button with an 80 by 80 image draws it at (0, 0) with a size of 40 by
    // 40.
    const auto w = static_cast<double>(getWidth());
    const auto h = static_cast<double>(getHeight());
    const auto iw = static_cast<double>(face.getWidth());
    const auto ih = static_cast<double>(face.getHeight());

    // Assets are stored at twice their display size: centred at half their pixel size.
    g.drawImage(face,
                {static_cast<float>(w * 0.5 - iw * 0.25), static_cast<float>(h * 0.5 - ih * 0.25),
                 static_cast<float>(iw * 0.5), static_cast<float>(ih * 0.5)},
                juce::RectanglePlacement::stretchToFit);
}

void BHSwitchButton::paintFallback(juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.setColour(juce::Colour(0xa0222222));
    g.fillRoundedRectangle(area, 3.0f);
    g.setColour(juce::Colour(pressed ? 0xf0f0f0f0 : 0xf0ffffff));
    g.drawText(state ? "On" : "Off", area, juce::Justification::centred, true);
}
