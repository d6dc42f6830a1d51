#include "gui/OrvoRadioList.h"

#include "gui/OrvoPalette.h"
#include "gui/kit/BHChoiceMapping.h"

OrvoRadioList::RowButton::RowButton(const juce::Font& listFont)
    : font(listFont)
{
}

OrvoRadioList::RowButton::~RowButton() = default;

void OrvoRadioList::RowButton::mouseEnter(const juce::MouseEvent&)
{
    hover = true;
    repaint();
}

void OrvoRadioList::RowButton::mouseExit(const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void OrvoRadioList::RowButton::mouseDown(const juce::MouseEvent&)
{
    // Drawn pressed whether or not the press can pick.
    press.begin(*this);
    pressed = true;
    repaint();
}

void OrvoRadioList::RowButton::mouseUp(const juce::MouseEvent& e)
{
    pressed = false;

    const auto inside = e.x >= 0 && e.x < getWidth() && e.y >= 0 && e.y < getHeight();

    // Only a press made on an enabled row and never cut off by disabling picks.
    if (press.end() && inside && !selected && onClick)
        onClick(index);

    repaint();
}

void OrvoRadioList::RowButton::enablementChanged()
{
    press.cutOffIfDisabled(*this);
}

juce::Colour OrvoRadioList::RowButton::getTextColour() const
{
    const juce::Colour colour(selected ? OrvoPalette::accent : OrvoPalette::second);

    if (pressed)
        return colour.withAlpha(juce::uint8(0x80));

    if (hover)
        return colour.withAlpha(juce::uint8(0xcc));

    return colour;
}

void OrvoRadioList::RowButton::paint(juce::Graphics& g)
{
    g.setColour(getTextColour());
    g.setFont(font);
    g.drawText(text, getLocalBounds(), juce::Justification::centredLeft, true);
}

OrvoRadioList::OrvoRadioList()
{
    for (int i = 0; i < maxRows; ++i)
        rows.add(new RowButton(font));
}

OrvoRadioList::~OrvoRadioList()
{
    // The rows refer to the list's font: they go first.
    rows.clear();
}

juce::String OrvoRadioList::rowTextForKey(const juce::String& key)
{
    return key.substring(3).replaceCharacter('_', ' ').toUpperCase();
}

void OrvoRadioList::setup(const juce::StringArray& keys)
{
    rowCount = juce::jmin(keys.size(), maxRows);

    for (int i = 0; i < rowCount; ++i)
    {
        auto& row = *rows[i];
        row.index = i;
        row.text = rowTextForKey(keys[i]);
        row.onClick = [this](int clicked) { selectRow(clicked); };
        addAndMakeVisible(row);
    }

    if (rowCount > 0)
    {
        auto& marked = *rows[getSelectedRow()];
        marked.selected = true;
        marked.repaint();
    }
}

int OrvoRadioList::getSelectedRow() const
{
    return juce::jlimit(0, juce::jmax(0, rowCount - 1), BHChoiceMapping::positionForValue(value, rowCount));
}

float OrvoRadioList::getValue() const
{
    return BHChoiceMapping::snappedValue(value, rowCount);
}

void OrvoRadioList::markRow(int row)
{
    for (int i = 0; i < rowCount; ++i)
    {
        rows[i]->selected = i == row;
        rows[i]->repaint();
    }
}

void OrvoRadioList::setValue(float newValue)
{
    value = newValue;
    markRow(getSelectedRow());
    repaint();
}

void OrvoRadioList::selectRow(int row)
{
    markRow(row);
    value = BHChoiceMapping::valueForPosition(row, rowCount);

    reportPick();

    repaint();
}

void OrvoRadioList::resized()
{
    if (rowCount == 0)
        return;

    // A height that the row count does not divide leaves the remainder below the last row.
    const auto rowHeight = juce::jmax(0, getHeight() / rowCount);
    const auto rowWidth = juce::jmax(0, getWidth() - 24);

    for (int i = 0; i < rowCount; ++i)
        rows[i]->setBounds(24, i * rowHeight, rowWidth, rowHeight);
}

void OrvoRadioList::paint(juce::Graphics& g)
{
    if (!tickImage.isValid() || rowCount == 0)
        return;

    const auto rowHeight = static_cast<float>(getHeight()) / static_cast<float>(rowCount);
    const auto row = static_cast<float>(getSelectedRow());
    const auto iw = static_cast<float>(tickImage.getWidth());
    const auto ih = static_cast<float>(tickImage.getHeight());

    // Half its pixel size, centred on (12, centre of the selected row).
    g.drawImage(tickImage, {12 - iw / 4, rowHeight * (row + 0.5f) - ih / 4, iw / 2, ih / 2},
                juce::RectanglePlacement::stretchToFit);
}
