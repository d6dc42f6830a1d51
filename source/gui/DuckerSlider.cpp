#include "gui/DuckerSlider.h"

#include "gui/OrvoPalette.h"

#include <cmath>

DuckerSlider::DuckerSlider() = default;

DuckerSlider::~DuckerSlider() = default;

void DuckerSlider::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;

    lastMousePosition = {e.getMouseDownX(), e.getMouseDownY()};

    if (delegate != nullptr)
        delegate->gestureBegan(this, parameterIndex);
}

void DuckerSlider::mouseDrag(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;

    const auto dx = e.x - lastMousePosition.x;
    lastMousePosition = {e.x, e.y};

    auto change = static_cast<float>(dx);

    if (e.mods.isAltDown())
        change *= 0.1f;

    // Acts on the stored value, not the displayed bar: the curve is only a way of drawing it.
    value = juce::jlimit(0.0f, 1.0f, value + change / static_cast<float>(juce::jmax(1, getWidth())));

    if (delegate != nullptr)
        delegate->parameterValueChanged(this, parameterIndex, value);

    repaint();
}

void DuckerSlider::mouseUp(const juce::MouseEvent&)
{
    if (!isEnabled())
        return;

    if (delegate != nullptr)
        delegate->gestureEnded(this, parameterIndex);
}

void DuckerSlider::mouseDoubleClick(const juce::MouseEvent&)
{
    if (delegate == nullptr)
        return;

    value = delegate->getParameterDefault(parameterIndex);
    delegate->gestureBegan(this, parameterIndex);
    delegate->parameterValueChanged(this, parameterIndex, value);
    delegate->gestureEnded(this, parameterIndex);
    repaint();
}

void DuckerSlider::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (!isEnabled())
        return;

    const auto step = e.mods.isAltDown() ? 0.02f : 0.2f;
    value = juce::jlimit(0.0f, 1.0f, value + wheel.deltaY * step);

    if (delegate != nullptr)
        delegate->parameterValueChanged(this, parameterIndex, value);

    repaint();
}

float DuckerSlider::getDisplayedFraction() const
{
    return skewDisplay ? std::pow(value, skewExponent) : value;
}

void DuckerSlider::paint(juce::Graphics& g)
{
    if (dimmed)
        g.beginTransparencyLayer(OrvoPalette::dimmedOpacity);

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

    if (dimmed)
        g.endTransparencyLayer();
}
