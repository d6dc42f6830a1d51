#include "gui/OrvoMeter.h"

#include "gui/OrvoPalette.h"
#include "gui/ScopedDimming.h"

#include <cmath>

OrvoMeter::OrvoMeter()
    : lowColour(OrvoPalette::litLow)
    , middleColour(OrvoPalette::litMiddle)
    , highColour(OrvoPalette::litHigh)
    , offColour(OrvoPalette::unlitSegment)
{
}

OrvoMeter::~OrvoMeter() = default;

void OrvoMeter::setSegments(int count)
{
    segmentCount = juce::jmax(0, count);
    thresholds.resize(static_cast<size_t>(segmentCount));

    for (int i = 0; i < segmentCount; ++i)
        thresholds[static_cast<size_t>(i)] =
            105.0f * std::sqrt(static_cast<float>(i) / static_cast<float>(segmentCount)) - 100.0f;
}

void OrvoMeter::setLevel(float decibels)
{
    level = juce::jmax(decibels, level - 1.0f);
    repaint();
}

juce::Colour OrvoMeter::getSegmentColour(int segment) const
{
    const auto threshold = thresholds[static_cast<size_t>(segment)];

    if (!(level - 2.0f > threshold))
        return juce::Colour(offColour);

    if (threshold > -3.0f)
        return juce::Colour(highColour);

    return juce::Colour(threshold > -13.0f ? middleColour : lowColour);
}

void OrvoMeter::paint(juce::Graphics& g)
{
    if (segmentCount == 0)
        return;

    const ScopedDimming dimming(g, dimmed);

    const auto h = static_cast<float>(getHeight());
    // A single segment sits at the bottom.
    const auto spacing =
        segmentCount > 1 ? (h - levelSquareSize) / static_cast<float>(segmentCount - 1) : 0.0f;

    for (int i = 0; i < segmentCount; ++i)
    {
        g.setColour(getSegmentColour(i));
        g.fillRect(0.0f, h - static_cast<float>(i) * spacing - levelSquareSize, levelSquareSize,
                   levelSquareSize);
    }
}

OrvoCompressorMeter::OrvoCompressorMeter() = default;

OrvoCompressorMeter::~OrvoCompressorMeter() = default;

void OrvoCompressorMeter::setGain(float gain)
{
    const auto limited = juce::jlimit(0.0f, 1.0f, gain);

    if (limited == targetGain)
        return;

    targetGain = limited;

    // Without glide steps the display jumps to the new gain.
    if (glideSteps <= 0)
    {
        currentGain = limited;
        stepsLeft = 0;
        step = 0.0f;
        return;
    }

    stepsLeft = glideSteps;
    step = (limited - currentGain) / static_cast<float>(glideSteps);
}

void OrvoCompressorMeter::paint(juce::Graphics& g)
{
    if (stepsLeft > 0)
    {
        currentGain += step;
        --stepsLeft;
        shownGain = currentGain;
    }
    else
    {
        shownGain = targetGain;
    }

    if (segmentCount == 0)
        return;

    const ScopedDimming dimming(g, dimmed);

    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const auto unlitCount = static_cast<int>(static_cast<float>(segmentCount) * shownGain);
    const auto spacing =
        segmentCount > 1 ? (w - gainSquareSize) / static_cast<float>(segmentCount - 1) : 0.0f;

    // Reduction lights the segments from the right.
    for (int i = 0; i < segmentCount; ++i)
    {
        g.setColour(juce::Colour(i < unlitCount ? offColour : litColour));
        g.fillRect(static_cast<float>(i) * spacing, (h - gainSquareSize) / 2, gainSquareSize, gainSquareSize);
    }
}
