#pragma once

#include "gui/kit/BHBackgroundElement.h"
#include "gui/kit/BHParameterComponent.h"

/** Horizontal bar slider of the ducker's threshold, attack and release: a rounded track with an
    11-pixel bar whose length shows the value, optionally through the curve value^skewExponent.
    Dragging right raises the value, the full range over the slider's width (ten times that with
    Alt); the wheel steps by 0.2 per unit (0.02 with Alt) without a gesture; a double-click resets
    it to the default inside one gesture. Dimming only changes the look (30 % opacity): a dimmed
    slider still takes every input, while a disabled one takes none, and disabling it while it is
    held ends the gesture then.

    The owner writes dimmed, skewDisplay and skewExponent directly and repaints.
*/
class DuckerSlider : public BHParameterComponent, public BHBackgroundElement
{
public:
    DuckerSlider();
    ~DuckerSlider() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

    /** The bar's share of the width for the stored value. */
    float getDisplayedFraction() const;

    bool dimmed = false;
    bool skewDisplay = false;
    float skewExponent = 0.0f;

    static constexpr float barHeight = 11.0f;
    static constexpr float cornerSize = 5.5f;

private:
    juce::Point<int> lastMousePosition;
};
