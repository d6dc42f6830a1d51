/*
 * Confirms a deletion in a box drawn over a dark veil. open stores the two indices, sets the texts
 * and adds the dialogue to the host as its topmost child; it sets no bounds, so the veil covers
 * whatever bounds the owner gave. paint and resized both place a fixed 250 by 120 box at the
 * centre. Either button removes the dialogue from the host without destroying it, so the same
 * object can be opened again.
 */
#include "presets/browser/PMModalDialogue.h"

#include "presets/browser/BrowserResources.h"

namespace
{
constexpr float boxWidth = 250.0f;
constexpr float boxHeight = 120.0f;
} // namespace

PMModalDialogue::PMModalDialogue(juce::Component& dialogueHost, Delegate* dialogueDelegate)
    : font(makeBrowserTextFont())
    , host(dialogueHost)
    , delegate(dialogueDelegate)
{
    // The normal picture doubles as the disabled one.
    deleteButton.setImages(loadBrowserImage(BrowserImage::deleteNormal),
                           loadBrowserImage(BrowserImage::deletePressed),
                           loadBrowserImage(BrowserImage::deleteNormal), this, {48.0f, 24.0f});
    addAndMakeVisible(deleteButton);

    const auto cancelNormal = loadBrowserImage(BrowserImage::cancelNormal);
    cancelButton.setImages(cancelNormal, loadBrowserImage(BrowserImage::cancelPressed), cancelNormal, this,
                           {48.0f, 24.0f});
    addAndMakeVisible(cancelButton);

    // Both labels use the text typeface, at different heights.
    titleLabel.setFont(font.withHeight(22.0f));
    titleLabel.setJustificationType(juce::Justification::centred);
    messageLabel.setFont(font.withHeight(16.0f));
    messageLabel.setJustificationType(juce::Justification::centred);
    addAndMakeVisible(titleLabel);
    addAndMakeVisible(messageLabel);
}

PMModalDialogue::~PMModalDialogue() = default;

void PMModalDialogue::open(const juce::String& title, const juce::String& message, int category, int preset)
{
    // Kept until the next open, so a button reports the indices of the latest open.
    categoryIndex = category;
    presetIndex = preset;
    titleLabel.setText(title, juce::dontSendNotification);
    messageLabel.setText(message, juce::dontSendNotification);
    setVisible(true);
    host.addAndMakeVisible(this);
    // Raised above its siblings without taking keyboard focus.
    toFront(false);
}

juce::Point<float> PMModalDialogue::boxPosition() const
{
    // 125 and 60 are half of boxWidth and boxHeight; in a 600 by 400 dialogue the box's corner is
    // at (175, 140).
    return {static_cast<float>(getWidth() * 0.5 - 125.0), static_cast<float>(getHeight() * 0.5 - 60.0)};
}

void PMModalDialogue::paint(juce::Graphics& g)
{
    const auto box = boxPosition();

    g.fillAll(juce::Colour(0xaa000000));
    g.setColour(juce::Colour(0xff333333));
    g.fillRoundedRectangle(box.x, box.y, boxWidth, boxHeight, 4.0f);
}

void PMModalDialogue::resized()
{
    const auto box = boxPosition();
    // 10 pixels above the box's bottom: 140 + 120 - 24 - 10 = 226 for the box above.
    const auto buttonY = static_cast<int>(box.y + boxHeight - 24.0f - 10.0f);

    // Delete sits 10 pixels in from the box's right edge (175 + 250 - 58 = 367), Cancel 58 pixels
    // further left (309).
    deleteButton.setBounds(static_cast<int>(box.x + boxWidth - 48.0f - 10.0f), buttonY, 48, 24);
    cancelButton.setBounds(static_cast<int>(box.x + boxWidth - 48.0f - 10.0f - 48.0f - 10.0f), buttonY, 48,
                           24);
    titleLabel.setBounds(static_cast<int>(box.x + 5.0f), static_cast<int>(box.y + 10.0f), 240, 20);
    messageLabel.setBounds(static_cast<int>(box.x + 5.0f), static_cast<int>(box.y + 10.0f + 35.0f), 240, 15);
}

void PMModalDialogue::buttonClicked(PMSimpleButton* button)
{
    // The delegate runs while the dialogue is still shown.
    if (button == &deleteButton && delegate != nullptr)
        delegate->confirmed(1, categoryIndex, presetIndex);

    // Cancel also ends here; the delegate hears only of Delete.
    host.removeChildComponent(this);
}
