#include "gui/kit/BHImageKnob.h"

#include "gui/kit/BHAssets.h"

BHImageKnob::BHImageKnob() = default;

BHImageKnob::~BHImageKnob() = default;

void BHImageKnob::mouseEnter(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->hoverEntered(this, parameterIndex);

    repaint();
}

void BHImageKnob::mouseExit(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->hoverExited(this, parameterIndex);

    repaint();
}

void BHImageKnob::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;

    lastMousePosition = {e.getMouseDownX(), e.getMouseDownY()};

    beginGesture();
}

void BHImageKnob::mouseDrag(const juce::MouseEvent& e)
{
    if (isGestureOpen())
        turnWithDrag(e, dragSensitivity);
}

void BHImageKnob::turnWithDrag(const juce::MouseEvent& e, float sensitivity)
{
    auto change = static_cast<float>(e.y - lastMousePosition.y) * sensitivity;

    if (e.mods.isAltDown())
        change *= 0.1f;

    lastMousePosition = {e.x, e.y};
    value = limitToRange(value - change / static_cast<float>(juce::jmax(60, getHeight())));

    reportValueChanged();

    repaint();
}

void BHImageKnob::mouseUp(const juce::MouseEvent&)
{
    // Nothing when disabling the knob has already ended the gesture.
    endGesture();
}

void BHImageKnob::mouseDoubleClick(const juce::MouseEvent&)
{
    if (isEnabled())
        resetToDefault();
}

void BHImageKnob::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (isEnabled())
        turnWithWheel(e, wheel);
}

void BHImageKnob::turnWithWheel(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The sum in double precision, stored as a float.
    const auto step = e.mods.isAltDown() ? 0.02 : 0.2;
    value = limitToRange(
        static_cast<float>(static_cast<double>(value) + static_cast<double>(wheel.deltaY) * step));

    reportValueChanged();

    repaint();
}

void BHImageKnob::paint(juce::Graphics& g)
{
    const auto angle = valueToAngle(getValue());

    if (knobImage.isValid())
        drawImageRotated(g, knobImage, getLocalBounds().toFloat(), 1.0f, angle);
    else
        paintFallback(g, angle);
}

void BHImageKnob::setValue(float newValue, bool shouldRepaint)
{
    if (newValue == value)
        return;

    value = newValue;

    if (shouldRepaint)
        repaint();
}

void BHImageKnob::setValue(float newValue)
{
    setValue(newValue, true);
}

void BHImageKnob::parameterChanged(int, float newValue)
{
    setValue(newValue, true);
}

float BHImageKnob::valueToAngle(float v) const
{
    return (rotationRange + rotationRange) * v - rotationRange;
}

void BHImageKnob::paintFallback(juce::Graphics& g, float angle)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());

    g.setColour(juce::Colour(0xa0222222));
    g.fillEllipse(0.0f, 0.0f, w, h);

    // The dot runs on an ellipse 5 pixels inside the body, pointing along the angle.
    const auto rx = w / 2 - 5.0f;
    const auto ry = h / 2 - 5.0f;
    const auto phi = juce::MathConstants<float>::pi - angle;

    g.setColour(juce::Colour(0xfff0f0f0));
    g.fillEllipse(rx + rx * std::sin(phi) + 2.5f, ry + ry * std::cos(phi) + 2.5f, 5.0f, 5.0f);
}

float BHImageKnob::getRotationRange() const
{
    return rotationRange;
}

void BHImageKnob::setRotationRange(float range)
{
    rotationRange = range;
}
