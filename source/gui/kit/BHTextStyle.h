#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** How a widget's caption is drawn into a pre-rendered background.

    Sizes and offsets are in background pixels, which are twice the display size: a font height
    of 28 shows as 14-pixel text. Copies share the font.

    Placement codes: 0 above, centred; 1 right of the widget; 2 below, centred; 3 left of the
    widget; 4 above, left-aligned; 5 above, right-aligned; 6 below, left-aligned; 7 below,
    right-aligned; 8 centred on the widget. Any other code puts the caption box at (0, 0).
*/
class BHTextStyle
{
public:
    BHTextStyle(juce::Colour textColour, float height, juce::Font textFont);

    /** A copy moved by (x, y) background pixels after placement. */
    BHTextStyle withOffset(float x, float y) const;

    int placement = 2;
    juce::Colour colour;
    juce::Point<float> offset;
    juce::Font font;
    /** The caption box is fontHeight + 5 high. */
    float fontHeight;
};
