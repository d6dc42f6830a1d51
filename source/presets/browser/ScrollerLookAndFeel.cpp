#include "presets/browser/ScrollerLookAndFeel.h"

void ScrollerLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int, int, int width, int height,
                                        bool, int thumbStartPosition, int thumbSize, bool, bool)
{
    // Only vertical bars are ever shown, so the orientation and the position are not needed.
    g.setColour(juce::Colour(0xff4e4e4e));
    g.fillRoundedRectangle(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height - 2), 2.0f);

    g.setColour(juce::Colour(0xffcccccc));
    g.fillRoundedRectangle(0.0f, static_cast<float>(thumbStartPosition), static_cast<float>(width),
                           static_cast<float>(thumbSize - 2), 2.0f);
}
