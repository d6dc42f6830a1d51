#include "gui/OrvoSwitchKnob.h"

#include "gui/OrvoPalette.h"
#include "gui/ScopedDimming.h"
#include "gui/kit/BHAssets.h"
#include "gui/kit/BHChoiceMapping.h"

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
} // namespace

OrvoSwitchKnob::OrvoSwitchKnob()
{
    setRotationRange(pi / 4);
}

OrvoSwitchKnob::~OrvoSwitchKnob() = default;

float OrvoSwitchKnob::getValue() const
{
    const auto shown = displayOverride ? displayOverrideValue : value;
    return BHChoiceMapping::snappedValue(shown, positionsInUse());
}

bool OrvoSwitchKnob::updateFromDelegate(bool notify)
{
    if (pressed)
        return false;

    return BHImageKnob::updateFromDelegate(notify);
}

float OrvoSwitchKnob::getIconRingRadius() const
{
    return 27.0f;
}

float OrvoSwitchKnob::getTickLength() const
{
    return 3.0f;
}

juce::Rectangle<float> OrvoSwitchKnob::getKnobImageBounds() const
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const auto iw = static_cast<float>(knobImage.getWidth());
    const auto ih = static_cast<float>(knobImage.getHeight());
    return {(w - iw / 2) / 2, (h - ih / 2) / 2, iw / 2, ih / 2};
}

juce::Point<float> OrvoSwitchKnob::knobCentre() const
{
    return getKnobImageBounds().getCentre();
}

float OrvoSwitchKnob::positionAngle(int position) const
{
    return valueToAngle(BHChoiceMapping::valueForPosition(position, positionsInUse()));
}

void OrvoSwitchKnob::drawPositionIcon(juce::Graphics& g, int position, float sinA, float cosA,
                                      juce::Point<float> centre, float radius)
{
    if (position < 0 || position >= maxPositions)
        return;

    const auto& icon = icons[static_cast<size_t>(position)];

    if (!icon.isValid())
        return;

    const juce::Point<float> p(centre.x + radius * sinA, centre.y + radius * cosA);
    const auto iw = static_cast<float>(icon.getWidth());
    const auto ih = static_cast<float>(icon.getHeight());
    g.drawImage(icon, {p.x - iw / 4, p.y - ih / 4, iw / 2, ih / 2}, juce::RectanglePlacement::stretchToFit);
}

void OrvoSwitchKnob::layoutIcons()
{
    const auto centre = knobCentre();
    const auto n = positionsInUse();

    for (size_t i = 0; i < positionBounds.size(); ++i)
        positionBounds[i] = {};

    for (int i = 0; i < n; ++i)
    {
        const auto p = pointAtAngle(centre, positionAngle(i), getIconRingRadius() + 10.0f);
        const auto& icon = icons[static_cast<size_t>(i)];
        const auto w = static_cast<float>(juce::jmax(50, icon.getWidth()));
        const auto h = static_cast<float>(juce::jmax(50, icon.getHeight()));
        positionBounds[static_cast<size_t>(i)] = {p.x - w / 4, p.y - h / 4, w / 2, h / 2};
    }
}

juce::Rectangle<float> OrvoSwitchKnob::getPositionBounds(int position) const
{
    if (position < 0 || position >= positionsInUse())
        return {};

    return positionBounds[static_cast<size_t>(position)];
}

void OrvoSwitchKnob::resized()
{
    layoutIcons();
}

void OrvoSwitchKnob::paint(juce::Graphics& g)
{
    const ScopedDimming dimming(g, !isEnabled());

    drawImageRotated(g, knobImage, getKnobImageBounds(), 1.0f, valueToAngle(getValue()));
    paintPositions(g);
}

void OrvoSwitchKnob::paintPositions(juce::Graphics& g)
{
    g.setColour(juce::Colour(OrvoPalette::accent));

    // The highlight follows the stored value, not the display override.
    const auto n = positionsInUse();
    const auto selected = BHChoiceMapping::positionForValue(value, n);
    const auto centre = knobCentre();
    const auto ring = getIconRingRadius();

    for (int i = 0; i < n; ++i)
    {
        const auto angle = positionAngle(i);
        g.setOpacity(i == selected ? 1.0f : 0.25f);
        g.drawLine(juce::Line<float>(pointAtAngle(centre, angle, ring),
                                     pointAtAngle(centre, angle, ring + getTickLength())));
        drawPositionIcon(g, i, std::sin(angle), -std::cos(angle), centre, ring + 10.0f);
    }
}

void OrvoSwitchKnob::mouseDown(const juce::MouseEvent& e)
{
    pressed = true;
    moved = false;

    if (!isEnabled())
        return;

    lastMousePosition = {e.getMouseDownX(), e.getMouseDownY()};

    beginGesture();
}

void OrvoSwitchKnob::mouseDrag(const juce::MouseEvent& e)
{
    moved = moved || juce::roundToInt(e.mouseDownPosition.getDistanceFrom(e.position)) > 3;

    // The unsnapped value: the host snaps it to its choice, and the next poll after release shows it.
    if (isGestureOpen())
        turnWithDrag(e, dragSensitivity);
}

void OrvoSwitchKnob::mouseUp(const juce::MouseEvent& e)
{
    pressed = false;

    // A press whose gesture was ended by disabling the switch picks nothing.
    if (!isGestureOpen())
        return;

    if (!moved)
    {
        const auto pressPoint = juce::Point<int>(e.getMouseDownX(), e.getMouseDownY()).toFloat();
        const auto n = positionsInUse();

        for (int i = 0; i < n; ++i)
        {
            if (!positionBounds[static_cast<size_t>(i)].contains(pressPoint))
                continue;

            const auto picked = BHChoiceMapping::valueForPosition(i, n);

            if (picked != value)
            {
                value = picked;
                repaint();
            }

            reportValueChanged(getValue());

            break;
        }
    }

    endGesture();
}

SmallOrvoSwitchKnob::SmallOrvoSwitchKnob() = default;

SmallOrvoSwitchKnob::~SmallOrvoSwitchKnob() = default;

float SmallOrvoSwitchKnob::valueToAngle(float v) const
{
    // Turned a quarter to the right: the positions sit on the right-hand side.
    return OrvoSwitchKnob::valueToAngle(v) + pi / 2;
}

float SmallOrvoSwitchKnob::getIconRingRadius() const
{
    return 16.0f;
}

float SmallOrvoSwitchKnob::getTickLength() const
{
    return 1.5f;
}

juce::Rectangle<float> SmallOrvoSwitchKnob::getKnobImageBounds() const
{
    return {5.0f, 9.0f, 29.0f, 29.0f};
}

void SmallOrvoSwitchKnob::drawPositionIcon(juce::Graphics& g, int position, float, float, juce::Point<float>,
                                           float)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    juce::Rectangle<float> box;
    const char* letter = nullptr;

    switch (position)
    {
        case 0:
            box = {w - 10, 0, 8, 16};
            letter = "A";
            break;
        case 1:
            box = {w - 8, w / 2 - 8, 8, 16};
            letter = "B";
            break;
        case 2:
            box = {w - 10, h - 16, 8, 16};
            letter = "C";
            break;
        default:
            return;
    }

    g.setFont(letterFont);
    g.drawText(letter, box, juce::Justification::centred, true);
}
