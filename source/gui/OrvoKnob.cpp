#include "gui/OrvoKnob.h"

#include "gui/OrvoPalette.h"
#include "gui/ScopedDimming.h"
#include "gui/kit/BHAssets.h"

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
constexpr float travelStart = 5 * pi / 4;
constexpr float travelEnd = 11 * pi / 4;
constexpr float travelSweep = 3 * pi / 2;

constexpr float dragFactor = 0.45f;
} // namespace

juce::Path OrvoKnob::radialTick(juce::Point<float> centre, float angle, float radius, float length)
{
    juce::Path tick;
    tick.startNewSubPath(pointAtAngle(centre, angle, radius - length));
    tick.lineTo(pointAtAngle(centre, angle, radius));
    return tick;
}

OrvoKnob::OrvoKnob() = default;

OrvoKnob::~OrvoKnob() = default;

int OrvoKnob::sideOfSizeClass(int sizeClassToMeasure)
{
    static constexpr int sides[] = {36, 60, 64, 106};
    return sides[juce::jlimit(0, 3, sizeClassToMeasure)];
}

float OrvoKnob::tickLengthOfSizeClass(int sizeClassToMeasure)
{
    static constexpr float lengths[] = {2.0f, 3.0f, 3.5f, 5.0f};
    return sizeClassToMeasure >= 0 && sizeClassToMeasure <= 3 ? lengths[sizeClassToMeasure] : 0.0f;
}

void OrvoKnob::setPositionBySize(int x, int y)
{
    const auto side = sideOfSizeClass(sizeClass);
    setBounds(x, y, side, side);
}

void OrvoKnob::mouseDrag(const juce::MouseEvent& e)
{
    // A fixed travel, whatever the image knob's sensitivity; reported on every event, also at an
    // end of the range where the value no longer moves.
    if (isGestureOpen())
        turnWithDrag(e, dragFactor);
}

void OrvoKnob::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (isEnabled())
        turnWithWheel(e, wheel);
}

void OrvoKnob::paint(juce::Graphics& g)
{
    const ScopedDimming dimming(g, !isEnabled());

    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const juce::Point<float> centre(w / 2, h / 2);
    const auto tickRadius = juce::jmin(centre.x, centre.y) - 0.5f;
    const auto tickLength = tickLengthOfSizeClass(sizeClass);
    // Half a pixel inside the component's edge, so that the 1-pixel stroke stays within it.
    const auto rx = (w - 1) / 2;
    const auto ry = (h - 1) / 2;
    const auto v = getValue();
    const auto valueAngle = travelStart + v * travelSweep;

    const auto startTick = radialTick(centre, travelStart, tickRadius, tickLength);
    const auto endTick = radialTick(centre, travelEnd, tickRadius, tickLength);

    const auto addArc = [&](juce::Path& path, float from, float to, bool startAsNewSubPath)
    {
        if (rx > 0)
            path.addCentredArc(centre.x, centre.y, rx, ry, 0.0f, from, to, startAsNewSubPath);
    };

    const juce::PathStrokeType stroke(1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);

    auto trackPath = startTick;
    addArc(trackPath, travelStart, travelEnd, false);
    trackPath.addPath(endTick);
    g.setColour(juce::Colour(OrvoPalette::track));
    g.strokePath(trackPath, stroke);

    juce::Path valuePath;
    auto valueColour = OrvoPalette::accent;
    bool drawValue = false;

    switch (arcMode)
    {
        case fromMinimum:
            if (v > 0.0f)
            {
                valuePath = startTick;
                addArc(valuePath, travelStart, valueAngle, false);

                if (v >= 1.0f)
                    valuePath.addPath(endTick);

                drawValue = true;
            }
            break;

        case fromMaximum:
            if (v < 1.0f)
            {
                valuePath = endTick;
                addArc(valuePath, travelEnd, valueAngle, false);

                if (v <= 0.0f)
                    valuePath.addPath(startTick);

                drawValue = true;
            }
            break;

        case symmetricAboutTop:
            if (v != 0.5f)
            {
                // The arc shows the distance from the centre; its colour tells the side.
                const auto halfAngle = std::abs(2.0f * v - 1.0f) * 3.0f * pi / 4;
                const auto atAnEnd = v >= 1.0f || v <= 0.0f;

                if (atAnEnd)
                    valuePath.addPath(startTick);

                addArc(valuePath, -halfAngle, halfAngle, !atAnEnd);

                if (atAnEnd)
                    valuePath.addPath(endTick);

                valueColour = v >= 0.5f ? OrvoPalette::second : OrvoPalette::accent;
                drawValue = true;
            }
            break;

        case fromTop:
            if (v != 0.5f)
            {
                const auto angleFromTop = static_cast<float>(static_cast<double>(valueAngle) -
                                                             2.0 * juce::MathConstants<double>::pi);
                addArc(valuePath, 0.0f, angleFromTop, true);

                if (v <= 0.0f)
                    valuePath.addPath(startTick);
                else if (v >= 1.0f)
                    valuePath.addPath(endTick);

                drawValue = true;
            }
            break;

        default:
            break;
    }

    if (drawValue)
    {
        g.setColour(juce::Colour(valueColour));
        g.strokePath(valuePath, stroke);
    }

    // Assets are stored at twice their display size: half size, centred, turned with the value.
    const auto iw = static_cast<float>(knobImage.getWidth());
    const auto ih = static_cast<float>(knobImage.getHeight());
    drawImageRotated(g, knobImage, {(w - iw / 2) / 2, (h - ih / 2) / 2, iw / 2, ih / 2}, 1.0f, valueAngle);
}
