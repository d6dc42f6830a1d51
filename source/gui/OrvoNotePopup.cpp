#include "gui/OrvoNotePopup.h"

#include "gui/OrvoPalette.h"
#include "gui/kit/BHAssets.h"
#include "gui/kit/BHChoiceMapping.h"

namespace
{
const char* const noteValueWords[OrvoNotePopup::noteCount] = {"4", "8d", "8", "16d", "16", "32"};
} // namespace

OrvoNotePopup::Button::Button() = default;

OrvoNotePopup::Button::~Button() = default;

void OrvoNotePopup::Button::mouseDown(const juce::MouseEvent&)
{
    if (!press.begin(*this))
        return;

    pressed = true;
    repaint();
}

void OrvoNotePopup::Button::mouseUp(const juce::MouseEvent& e)
{
    // Released also when it was disabled meanwhile (the opener when Sync goes off under the
    // user's hand), so that it is not left drawn pressed; only a press still held clicks, so the
    // opener pressed while Sync was off opens nothing when automation turns Sync on meanwhile.
    pressed = false;

    const auto inside = e.x >= 0 && e.x < getWidth() && e.y >= 0 && e.y < getHeight();

    if (press.end() && inside && !selected && onClick)
        onClick(id);

    repaint();
}

void OrvoNotePopup::Button::enablementChanged()
{
    press.cutOffIfDisabled(*this);
}

void OrvoNotePopup::Button::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());

    g.setColour(juce::Colour(selected ? selectedColour : (pressed ? pressedColour : normalColour)));
    g.fillRoundedRectangle(w / 2 - 12, h / 2 - 12, 24, 24, 2);

    const auto& symbol = images[selected || pressed ? 1 : 0];

    if (!symbol.isValid())
        return;

    const auto iw = static_cast<float>(symbol.getWidth());
    const auto ih = static_cast<float>(symbol.getHeight());
    g.drawImage(symbol, {(w - iw / 2) / 2, (h - ih / 2) / 2, iw / 2, ih / 2},
                juce::RectanglePlacement::stretchToFit);
}

OrvoNotePopup::RadioButtons::RadioButtons() = default;

OrvoNotePopup::RadioButtons::~RadioButtons() = default;

OrvoNotePopup::Button* OrvoNotePopup::RadioButtons::addButton(const juce::Image& normalImage,
                                                              const juce::Image& highlightedImage)
{
    if (count >= capacity)
        return nullptr;

    auto& button = buttons[static_cast<size_t>(count)];
    button.images = {normalImage, highlightedImage};
    button.id = count;
    button.onClick = [this](int clicked) { buttonClicked(clicked); };
    addAndMakeVisible(button);
    ++count;
    return &button;
}

void OrvoNotePopup::RadioButtons::markButton(int marked)
{
    for (int i = 0; i < count; ++i)
    {
        buttons[static_cast<size_t>(i)].selected = i == marked;
        buttons[static_cast<size_t>(i)].repaint();
    }
}

void OrvoNotePopup::RadioButtons::buttonClicked(int clicked)
{
    markButton(clicked);

    value = BHChoiceMapping::valueForPosition(clicked, count);

    reportPick();

    if (onChange)
        onChange(clicked);
}

void OrvoNotePopup::RadioButtons::setValue(float newValue)
{
    value = newValue;
    markButton(BHChoiceMapping::positionForValue(value, count));
}

void OrvoNotePopup::RadioButtons::resized()
{
    for (int i = 0; i < count; ++i)
    {
        const auto x = margin + static_cast<float>(i) * (buttonWidth + margin);
        buttons[static_cast<size_t>(i)].setBounds(static_cast<int>(x), static_cast<int>(margin),
                                                  juce::jmax(0, static_cast<int>(buttonWidth)),
                                                  juce::jmax(0, static_cast<int>(buttonHeight)));
    }
}

juce::Rectangle<int> OrvoNotePopup::RadioButtons::getPreferredBounds() const
{
    return {0, 0, juce::roundToInt((margin + buttonWidth) * static_cast<float>(count) + margin),
            juce::roundToInt(2 * margin + buttonHeight)};
}

void OrvoNotePopup::RadioButtons::mouseEnter(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->hoverEntered(this, parameterIndex);

    repaint();
}

void OrvoNotePopup::RadioButtons::mouseExit(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->hoverExited(this, parameterIndex);

    repaint();
}

OrvoNotePopup::OrvoNotePopup() = default;

OrvoNotePopup::~OrvoNotePopup() = default;

juce::String OrvoNotePopup::noteValueWord(int note)
{
    return note >= 0 && note < noteCount ? noteValueWords[note] : "";
}

juce::String OrvoNotePopup::noteAssetName(int note, bool white)
{
    return "notepicker/note_" + noteValueWord(note) + (white ? "_white.png" : "_black.png");
}

juce::String OrvoNotePopup::noteCaption(int note)
{
    return "1/" + noteValueWord(note).replace("d", ".");
}

void OrvoNotePopup::setup(juce::Component& parent, BHParameterDelegate* parameterDelegate,
                          AssetArchive& archive)
{
    for (int colour = 0; colour < 2; ++colour)
        for (int note = 0; note < noteCount; ++note)
            noteImages[static_cast<size_t>(noteCount * colour + note)] =
                loadAssetImage(archive, noteAssetName(note, colour == 1).toRawUTF8());

    for (int note = 0; note < noteCount; ++note)
        captions[static_cast<size_t>(note)] = noteCaption(note);

    opener.normalColour = OrvoPalette::second;
    opener.selectedColour = OrvoPalette::second;
    opener.onClick = [this](int) { show(); };

    // A transparent background and plate: the plate only catches presses over the whole parent.
    host = &parent;
    background.delegate = this;
    background.fillColour = juce::Colour();
    setPlateImage({});
    closeListener = nullptr;
    usePlate = true;
    plate.delegate = this;
    plate.colour = juce::Colour();

    // Caption sizes are background pixels: 12-pixel text starting 2 pixels below each button.
    auto captionStyle =
        BHTextStyle(juce::Colour(0xff4a4a4a), 24.0f, loadAssetFont(archive, "RobotoCondensed-Regular.ttf"))
            .withOffset(0, 4);

    buttons.setParameterIndex(pickerParameterIndex);
    buttons.setDelegate(parameterDelegate);

    for (int note = 0; note < noteCount; ++note)
    {
        auto* button = buttons.addButton(noteImages[static_cast<size_t>(note)],
                                         noteImages[static_cast<size_t>(noteCount + note)]);

        if (button != nullptr)
            button->setContent({}, captions[static_cast<size_t>(note)], captionStyle);
    }

    const auto current =
        parameterDelegate != nullptr ? parameterDelegate->getParameterNormalised(pickerParameterIndex) : 0.0f;
    buttons.setValue(current);
    buttons.onChange = [this](int note) { updateOpenerImage(note); };
    addAndMakeVisible(buttons);

    const auto shown =
        juce::jlimit(0, noteCount - 1, BHChoiceMapping::positionForValue(current, buttons.getCount()));
    opener.images = {noteImages[static_cast<size_t>(shown)], noteImages[static_cast<size_t>(shown)]};
}

void OrvoNotePopup::radioButtonClicked()
{
    opener.selected = false;
    opener.repaint();
    show();
}

void OrvoNotePopup::paintBackground(juce::Graphics& g, float width, float height)
{
    g.setColour(juce::Colour(OrvoPalette::second));
    g.fillRoundedRectangle(0.0f, 0.0f, width, height, 2.0f);
}

void OrvoNotePopup::updateOpenerImage(int note)
{
    if (note < 0 || note >= noteCount)
        return;

    opener.images = {noteImages[static_cast<size_t>(note)], noteImages[static_cast<size_t>(note)]};
    opener.repaint();
}

juce::Rectangle<int> OrvoNotePopup::getPreferredBounds() const
{
    const auto w =
        (buttons.margin + buttons.buttonWidth) * static_cast<float>(buttons.getCount()) + buttons.margin;
    const auto h = 2 * buttons.margin + buttons.buttonHeight + 14;
    return {0, 0, static_cast<int>(w), static_cast<int>(h)};
}
