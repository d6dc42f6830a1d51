#pragma once

#include "gui/kit/BHHeldPress.h"
#include "gui/kit/BHParameterComponent.h"

#include <functional>

/** The room list: one row per room name, a tick beside the selected row. Row i stands for the
    value i / (n - 1); a click on another row reports it as one whole gesture. The value from the
    host is kept unsnapped and shown on the nearest row (halves away from zero).

    The owner sets the parameter index and delegate, font and tickImage, then calls setup with the
    room keys, adds the list and gives it its bounds at every layout: rows share the height
    equally, to the right of a 24-pixel column that holds the tick.
*/
class OrvoRadioList : public BHParameterComponent
{
public:
    static constexpr int maxRows = 10;

    /** One room name; clicked when a press is released over it, unless it is the selected one or
        the press began while the row was disabled or was cut off by disabling. */
    class RowButton : public juce::Component
    {
    public:
        explicit RowButton(const juce::Font& listFont);
        ~RowButton() override;

        void mouseEnter(const juce::MouseEvent& e) override;
        void mouseExit(const juce::MouseEvent& e) override;
        void mouseDown(const juce::MouseEvent& e) override;
        void mouseUp(const juce::MouseEvent& e) override;
        void paint(juce::Graphics& g) override;
        /** Cuts off a held press when the row or an ancestor is disabled. */
        void enablementChanged() override;

        /** Accent when selected, second colour otherwise; alpha 0x80 while pressed, else 0xcc
            while hovered. */
        juce::Colour getTextColour() const;

        juce::String text;
        int index = 0;
        bool pressed = false;
        bool selected = false;
        bool hover = false;
        const juce::Font& font;
        std::function<void(int)> onClick;

    private:
        BHHeldPress press;
    };

    OrvoRadioList();
    ~OrvoRadioList() override;

    /** Fills the first min(keys, 10) rows from room keys such as "_01_Bedroom_A" (text
        " BEDROOM A") and marks the row of the current value. */
    void setup(const juce::StringArray& keys);

    void paint(juce::Graphics& g) override;
    void resized() override;

    using BHParameterComponent::setValue;
    /** Stores the value unsnapped and marks the nearest row. */
    void setValue(float newValue) override;
    /** The value of the selected row. */
    float getValue() const override;

    /** Selects row `row` and reports its value as one gesture; the rows' click callback. */
    void selectRow(int row);

    int getRowCount() const noexcept { return rowCount; }
    RowButton& getRow(int row) { return *rows[row]; }
    /** The row the value shows, 0 when the list is empty. */
    int getSelectedRow() const;

    /** Row text of a room key: the key without its first three characters, "_" as spaces, in
        capitals. */
    static juce::String rowTextForKey(const juce::String& key);

    juce::Font font;
    juce::Image tickImage;

private:
    /** Marks this row selected and every other row not, and repaints them. */
    void markRow(int row);

    int rowCount = 0;
    juce::OwnedArray<RowButton> rows;
};
