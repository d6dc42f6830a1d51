#include "presets/browser/PMSaveAs.h"

#include "presets/SafePresetName.h"
#include "presets/browser/BrowserResources.h"

namespace
{
constexpr float fieldWidth = 200.0f;
constexpr float fieldHeight = 24.0f;
constexpr int minimumNameLength = 2;
} // namespace

PMSaveAs::PMSaveAs(Delegate* overlayDelegate)
    : nameLabelImage(loadBrowserImage(BrowserImage::presetNameLabel))
    , delegate(overlayDelegate)
{
    const auto cancelNormal = loadBrowserImage(BrowserImage::cancelNormal);
    cancelButton.setImages(cancelNormal, loadBrowserImage(BrowserImage::cancelPressed), cancelNormal, this,
                           {48.0f, 24.0f});
    saveButton.setImages(loadBrowserImage(BrowserImage::saveAsSaveNormal),
                         loadBrowserImage(BrowserImage::saveAsSavePressed),
                         loadBrowserImage(BrowserImage::saveAsSaveDisabled), this, {56.0f, 24.0f});
    const auto overwriteNormal = loadBrowserImage(BrowserImage::overwriteNormal);
    overwriteButton.setImages(overwriteNormal, loadBrowserImage(BrowserImage::overwritePressed),
                              overwriteNormal, this, {56.0f, 24.0f});

    addAndMakeVisible(cancelButton);
    addAndMakeVisible(saveButton);
    addAndMakeVisible(overwriteButton);
    addAndMakeVisible(textInput);

    // The overlay paints the field's background; a selection shows as light text on dark grey.
    textInput.setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00000000));
    textInput.setColour(juce::TextEditor::textColourId, juce::Colour(0xff3d3d3d));
    textInput.setColour(juce::TextEditor::outlineColourId, juce::Colour(0x00000000));
    textInput.setColour(juce::TextEditor::shadowColourId, juce::Colour(0x00000000));
    textInput.setColour(juce::TextEditor::focusedOutlineColourId, juce::Colour(0x00000000));
    textInput.setColour(juce::TextEditor::highlightColourId, juce::Colour(0xff3d3d3d));
    textInput.setColour(juce::TextEditor::highlightedTextColourId, juce::Colour(0xffeeeeee));
    textInput.setColour(juce::CaretComponent::caretColourId, juce::Colour(0xff3d3d3d));
    textInput.setFont(makeBrowserTextFont().withHeight(18.0f));
    textInput.addListener(this);

    failureLabel.setText("Could not write the preset.", juce::dontSendNotification);
    failureLabel.setFont(makeBrowserTextFont().withHeight(11.0f));
    failureLabel.setColour(juce::Label::textColourId, juce::Colour(0xffff8a80));
    failureLabel.setJustificationType(juce::Justification::centredLeft);
    failureLabel.setMinimumHorizontalScale(1.0f);
    failureLabel.setBorderSize({});
    addChildComponent(failureLabel);
}

PMSaveAs::~PMSaveAs()
{
    textInput.removeListener(this);
}

void PMSaveAs::open(std::unique_ptr<juce::MemoryBlock> data, int targetCategory, const juce::String& name)
{
    presetData = std::move(data);
    categoryIndex = targetCategory;
    textInput.setText(name, true);
    updateButtons();
    failureLabel.setVisible(false);
    resized();
}

void PMSaveAs::showWriteFailure()
{
    nameThatFailed = textInput.getText();
    failureLabel.setVisible(true);
}

void PMSaveAs::updateButtons()
{
    const auto text = textInput.getText();
    auto saveEnabled = false;

    // A name the library would refuse offers neither Save nor Overwrite, so the box never
    // closes on a save that did not happen.
    if (text.length() < minimumNameLength || !isSafePresetName(text))
    {
        saveButton.setVisible(true);
        overwriteButton.setVisible(false);
    }
    else if (delegate != nullptr && delegate->presetExists(categoryIndex, text))
    {
        overwriteButton.setVisible(true);
        saveButton.setVisible(false);
    }
    else
    {
        overwriteButton.setVisible(false);
        saveButton.setVisible(true);
        saveEnabled = true;
    }

    saveButton.setButtonEnabled(saveEnabled);
}

juce::Point<float> PMSaveAs::fieldPosition() const
{
    return {static_cast<float>(getWidth() * 0.5 - 100.0), static_cast<float>(getHeight() * 0.5 - 9.6)};
}

void PMSaveAs::paint(juce::Graphics& g)
{
    const auto field = fieldPosition();

    g.fillAll(juce::Colour(0xaa000000));

    g.setColour(juce::Colour(0xff333333));
    g.fillRoundedRectangle(field.x - 7.0f, static_cast<float>(getHeight() * 0.5 - 28.0), 214.0f, 78.0f, 4.0f);

    g.setColour(juce::Colour(0xffeeeeee));
    g.fillRoundedRectangle(field.x, field.y, fieldWidth, fieldHeight, 4.0f);

    if (nameLabelImage.isValid())
        g.drawImage(nameLabelImage, {field.x, field.y - 11.0f, 53.0f, 7.0f},
                    juce::RectanglePlacement::stretchToFit);
}

void PMSaveAs::resized()
{
    const auto field = fieldPosition();
    const auto right = field.x + fieldWidth;
    const auto buttonY = static_cast<int>(field.y + fieldHeight + 5.0f);

    saveButton.setBounds(static_cast<int>(right - 56.0f), buttonY, 56, 24);
    overwriteButton.setBounds(static_cast<int>(right - 56.0f), buttonY, 56, 24);
    cancelButton.setBounds(static_cast<int>(right - 48.0f - 56.0f - 8.0f), buttonY, 48, 24);
    textInput.setBounds(juce::roundToInt(field.x), juce::roundToInt(field.y), static_cast<int>(fieldWidth),
                        static_cast<int>(fieldHeight));

    // Under the field, left of Cancel.
    failureLabel.setBounds(juce::roundToInt(field.x), buttonY,
                           cancelButton.getX() - juce::roundToInt(field.x) - 4, 24);
}

void PMSaveAs::save(const PMSimpleButton& clicked)
{
    // Without held state the box is not open (a key message can arrive after it closed).
    if (presetData == nullptr || delegate == nullptr)
        return;

    // The folder is asked again: another instance may have saved or removed a preset of this name
    // since the buttons were last set. When the save would now do other than the button said,
    // the box offers the right button instead of saving.
    updateButtons();

    if (!clicked.isVisible() || !clicked.isButtonEnabled())
        return;

    if (delegate->saveAs(categoryIndex, textInput.getText(), presetData.get()))
        presetData.reset();
    else
        showWriteFailure();
}

void PMSaveAs::cancel()
{
    presetData.reset();

    if (delegate != nullptr)
        delegate->close();
}

void PMSaveAs::buttonClicked(PMSimpleButton* button)
{
    if (button == &saveButton)
        save(saveButton);

    if (button == &overwriteButton)
        save(overwriteButton);

    if (button == &cancelButton)
        cancel();
}

void PMSaveAs::textEditorTextChanged(juce::TextEditor&)
{
    // The field reports its text asynchronously, also the name the box was opened with, which
    // must not take the message away.
    if (textInput.getText() != nameThatFailed)
        failureLabel.setVisible(false);

    updateButtons();
}

void PMSaveAs::textEditorReturnKeyPressed(juce::TextEditor&)
{
    // Return saves a new name only; it never overwrites.
    if (saveButton.isVisible() && saveButton.isButtonEnabled())
        buttonClicked(&saveButton);
}

void PMSaveAs::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    buttonClicked(&cancelButton);
}
