/*
 * Shows the current preset's name centred across a bar, with a previous and a next arrow at its
 * ends. The style is copied in and its font height fixed once. setPreset stores the entry and asks
 * the delegate which arrows to enable; a press and release on the bar asks for the browser, while
 * the arrow buttons report steps through buttonClicked.
 */
#include "presets/browser/PMRevealButton.h"

namespace
{
// Shown until the first setPreset.
PresetEntry unknownPreset()
{
    PresetEntry entry;
    entry.name = "Unknown";
    return entry;
}
} // namespace

PMRevealButton::PMRevealButton(Delegate& barDelegate, PresetBarStyle barStyle)
    : style(std::move(barStyle))
    , delegate(barDelegate)
    , preset(unknownPreset())
{
    previousButton.setImages(style.leftNormal, style.leftPressed, style.leftDisabled, this,
                             style.buttonImageSize);
    nextButton.setImages(style.rightNormal, style.rightPressed, style.rightDisabled, this,
                         style.buttonImageSize);
    addAndMakeVisible(previousButton);
    addAndMakeVisible(nextButton);

    // Adjusts only this copy of the style's font.
    if (style.font.getHeight() != style.fontHeight)
        style.font.setHeight(style.fontHeight);
}

PMRevealButton::~PMRevealButton() = default;

void PMRevealButton::setPreset(const PresetEntry& entry)
{
    preset = entry;

    // Asked only here, so the arrows keep these states until the next setPreset.
    const auto next = delegate.hasNext();
    const auto previous = delegate.hasPrevious();
    previousButton.setButtonEnabled(previous);
    nextButton.setButtonEnabled(next);
    repaint();
}

void PMRevealButton::mouseDown(const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void PMRevealButton::mouseUp(const juce::MouseEvent& event)
{
    if (!pressed)
        return;

    pressed = false;

    // A release outside the bar cancels the press.
    if (juce::isPositiveAndBelow(event.x, getWidth()) && juce::isPositiveAndBelow(event.y, getHeight()))
        delegate.revealClicked();

    repaint();
}

void PMRevealButton::paint(juce::Graphics& g)
{
    g.setColour(preset.valid ? style.validColour : style.invalidColour);
    g.setFont(style.font);

    // Only the name dims while the bar is held; the arrows paint themselves.
    if (pressed)
        g.setOpacity(0.7f);

    // Centred over the whole bar, under the arrows, not between them.
    g.drawText(preset.name, getLocalBounds().toFloat(), juce::Justification::centred, true);
}

void PMRevealButton::resized()
{
    const auto height = getHeight();
    // Square arrows as tall as the bar: on a 200 by 30 bar, previous covers x 0 to 30 and next 170
    // to 200.
    previousButton.setBounds(0, 0, height, height);
    nextButton.setBounds(getWidth() - height, 0, height, height);
}

void PMRevealButton::buttonClicked(PMSimpleButton* button)
{
    // Any other button is ignored.
    if (button == &previousButton)
        delegate.previousClicked();
    else if (button == &nextButton)
        delegate.nextClicked();
}
