#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws the browser lists' thin scroll bar: a grey track with a light thumb, the same in every
    state. */
class ScrollerLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawScrollbar(juce::Graphics& g, juce::ScrollBar& scrollBar, int x, int y, int width, int height,
                       bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                       bool isMouseDown) override;
};
