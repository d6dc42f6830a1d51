/*
 * Constructs caption styles, applying the height to the font; withOffset copies a style and
 * replaces its offset rather than adding to it.
 */
#include "gui/kit/BHTextStyle.h"

BHTextStyle::BHTextStyle(juce::Colour textColour, float height, juce::Font textFont)
    : colour(textColour)
    , font(std::move(textFont))
    , fontHeight(height)
{
    font.setHeight(height);
}

BHTextStyle BHTextStyle::withOffset(float x, float y) const
{
    auto moved = *this;
    moved.offset = {x, y};
    return moved;
}
