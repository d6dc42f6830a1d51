#include "gui/DuckerSlider.h"

#include "gui/OrvoPalette.h"
#include "gui/ScopedDimming.h"

#include <cmath>

DuckerSlider::DuckerSlider() = default;

DuckerSlider::~DuckerSlider() = default;

void DuckerSlider::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;

    lastMousePosition = {e.getMouseDownX(), e.getMouseDownY()};

    beginGesture();
}

void DuckerSlider::mouseDrag(const juce::MouseEvent& e)
{
    if (!isGestureOpen())
        return;

    const auto dx = e.x - lastMousePosition.x;
    lastMousePosition = {e.x, e.y};

    auto change = static_cast<float>(dx);

    if (e.mods.isAltDown())
        change *= 0.1f;

    // Acts on the stored value, not the displayed bar: the curve is only a way of drawing it.
    value = juce::jlimit(0.0f, 1.0f, value + change / static_cast<float>(juce::jmax(1, getWidth())));

    reportValueChanged();

    repaint();
}

void DuckerSlider::mouseUp(const juce::MouseEvent&)
{
    // Nothing when disabling the slider has already ended the gesture.
    endGesture();
}

void DuckerSlider::mouseDoubleClick(const juce::MouseEvent&)
{
    resetToDefault();
}

void DuckerSlider::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (!isEnabled())
        return;

    const auto step = e.mods.isAltDown() ? 0.02f : 0.2f;
    value = juce::jlimit(0.0f, 1.0f, value + wheel.deltaY * step);

    reportValueChanged();

    repaint();
}

float DuckerSlider::getDisplayedFraction() const
{
    return skewDisplay ? std::pow(value, skewExponent) : value;
}

void DuckerSlider::paint(juce::Graphics& g)
{
    const ScopedDimming dimming(g, dimmed);

    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const auto top = (h - barHeight) / 2;
    const auto barLength = w * getDisplayedFraction();

    g.setColour(juce::Colour(OrvoPalette::track));
    g.fillRoundedRectangle(0.0f, top, w, barHeight, cornerSize);

    // The bar's right end is rounded only where it reaches into the track's rounded end.
    const auto roundRightEnd = barLength > w - cornerSize;
    juce::Path bar;
    bar.addRoundedRectangle(0.0f, top, barLength, barHeight, cornerSize, cornerSize, true, roundRightEnd,
                            true, roundRightEnd);
    g.setColour(juce::Colour(OrvoPalette::accent));
    g.fillPath(bar);
}
