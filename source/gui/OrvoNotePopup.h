#pragma once

#include "gui/kit/BHBackgroundElement.h"
#include "gui/kit/BHHeldPress.h"
#include "gui/kit/BHParameterComponent.h"
#include "gui/kit/BHPopupView.h"

#include <array>
#include <functional>

class AssetArchive;

/** The note-value picker of the synchronised pre-delay: an opener button showing the current
    note's symbol, and a popup over the editor with a row of six note buttons captioned "1/4" to
    "1/32". A pick selects the note, reports Pre Delay Note as one whole gesture and puts the
    note's symbol on the opener; the popup stays open until a press anywhere outside it.

    The owner constructs the picker, calls setup, adds the opener to the editor (the popup adds
    itself only while shown) and at every layout gives the opener, the row and the popup their
    bounds: the row (0, 0, (margin + buttonWidth) * count + margin, 2 * margin + buttonHeight),
    the popup the same width and 14 more pixels for the captions.
*/
class OrvoNotePopup : public BHPopupView, public BHRadioButtonDelegate
{
public:
    static constexpr int noteCount = 6;
    static constexpr int pickerParameterIndex = 8;

    /** A square button with a symbol, in one of three background colours: selected, pressed or
        normal. A selected button ignores clicks, and so does a press that began while the button
        was disabled or that disabling cut off. */
    class Button : public juce::Component, public BHBackgroundElement
    {
    public:
        Button();
        ~Button() override;

        void mouseDown(const juce::MouseEvent& e) override;
        /** Clicks when a held press is released inside the button and it is not selected. */
        void mouseUp(const juce::MouseEvent& e) override;
        /** A 24 x 24 rounded square centred in the button and the symbol at half its pixel size:
            image 1 while selected or pressed, image 0 otherwise. */
        void paint(juce::Graphics& g) override;
        /** Cuts off a held press when the button or an ancestor is disabled. */
        void enablementChanged() override;

        juce::uint32 normalColour = 0xff8fbab0;
        juce::uint32 selectedColour = 0xff4a4a4a;
        juce::uint32 pressedColour = 0xcc8fbab0;
        std::array<juce::Image, 2> images;
        bool pressed = false;
        bool selected = false;
        int id = 0;
        std::function<void(int)> onClick;

    private:
        BHHeldPress press;
    };

    /** The row of note buttons, the parameter widget of Pre Delay Note. */
    class RadioButtons : public BHParameterComponent, public BHBackgroundElement
    {
    public:
        static constexpr int capacity = noteCount;

        RadioButtons();
        ~RadioButtons() override;

        /** Adds the next button with its normal and highlighted symbol; null when the row is full. */
        Button* addButton(const juce::Image& normalImage, const juce::Image& highlightedImage);
        /** Selects button `id`, reports its value as one gesture and tells onChange. */
        void buttonClicked(int id);

        void resized() override;
        void mouseEnter(const juce::MouseEvent& e) override;
        void mouseExit(const juce::MouseEvent& e) override;

        using BHParameterComponent::setValue;
        /** Stores the value and selects the nearest button. */
        void setValue(float newValue) override;

        Button& getButton(int position) { return buttons[static_cast<size_t>(position)]; }
        int getCount() const noexcept { return count; }
        /** The row's size for its buttons: (margin + buttonWidth) * count + margin by
            2 * margin + buttonHeight, rounded to integers. */
        juce::Rectangle<int> getPreferredBounds() const;

        float buttonWidth = 24.0f;
        float buttonHeight = 24.0f;
        float margin = 4.0f;
        std::function<void(int)> onChange;

    private:
        /** Marks this button selected and every other button not, and repaints them. */
        void markButton(int marked);

        std::array<Button, capacity> buttons;
        int count = 0;
    };

    OrvoNotePopup();
    ~OrvoNotePopup() override;

    /** Loads the note symbols and the caption font from the archive, builds the opener and the
        row, binds the row to Pre Delay Note through `parameterDelegate`, marks the current note
        and makes `parent` the popup's host. */
    void setup(juce::Component& parent, BHParameterDelegate* parameterDelegate, AssetArchive& archive);

    void radioButtonClicked() override;
    /** The popup's plate: a rounded rectangle in the second colour. */
    void paintBackground(juce::Graphics& g, float width, float height) override;

    /** Puts note `note`'s black symbol on the opener. */
    void updateOpenerImage(int note);

    /** The popup's size for its row: the row's width by its height plus 14 pixels of captions. */
    juce::Rectangle<int> getPreferredBounds() const;

    static juce::String noteValueWord(int note);
    /** "notepicker/note_" + value word + "_black.png" or "_white.png". */
    static juce::String noteAssetName(int note, bool white);
    /** "1/" + the value word with "d" shown as a dot: "1/8.", "1/16". */
    static juce::String noteCaption(int note);

    Button opener;
    RadioButtons buttons;
    /** 0 to 5: black symbols of notes 0 to 5; 6 to 11: their white symbols. */
    std::array<juce::Image, 2 * noteCount> noteImages;
    std::array<juce::String, noteCount> captions;
};
