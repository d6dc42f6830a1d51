#pragma once

#include "gui/kit/BHBackgroundElement.h"

#include <vector>

/** Vertical segmented level meter. Its level (dB) jumps up at once and falls by at most 1 dB per
    update; a segment lights when the level lies more than 2 dB above its threshold, in the low,
    middle or high colour by the threshold's height. Thresholds run from -100 dB at the bottom
    along 105 * sqrt(i / n) - 100, so that the top segments crowd near 0 dB.

    The owner calls setSegments once, then setLevel every tick with the newest peak in dB; it
    writes dimmed directly and repaints. A meter without segments draws nothing.
*/
class OrvoMeter : public juce::Component
{
public:
    OrvoMeter();
    ~OrvoMeter() override;

    void paint(juce::Graphics& g) override;

    void setSegments(int count);
    /** level = max(decibels, level - 1); repaints. */
    void setLevel(float decibels);

    float getLevel() const noexcept { return level; }
    int getSegmentCount() const noexcept { return segmentCount; }
    float getThreshold(int segment) const { return thresholds[static_cast<size_t>(segment)]; }
    /** The colour segment `segment` shows at the current level. */
    juce::Colour getSegmentColour(int segment) const;

    juce::uint32 lowColour;
    juce::uint32 middleColour;
    juce::uint32 highColour;
    juce::uint32 offColour;
    bool dimmed = false;

    static constexpr float levelSquareSize = 7.5f;

protected:
    std::vector<float> thresholds;
    int segmentCount = 0;
    float level = -100.0f;
};

/** The ducker's gain-reduction meter: a horizontal row of segments that light from the right as
    the gain falls below 1, gliding to each new gain over glideSteps paints. Its caption goes
    into the owner's background.

    The owner calls setGain every tick with the ducker gain and then setLevel with the input peak,
    which repaints the meter and so advances the glide.
*/
class OrvoCompressorMeter : public OrvoMeter, public BHBackgroundElement
{
public:
    OrvoCompressorMeter();
    ~OrvoCompressorMeter() override;

    /** Starts a glide to the gain (limited to 0 to 1) when it differs from the current target. */
    void setGain(float gain);
    /** Advances the glide by one step and draws the shown gain. */
    void paint(juce::Graphics& g) override;

    float getShownGain() const noexcept { return shownGain; }
    float getTargetGain() const noexcept { return targetGain; }

    int glideSteps = 4;

    static constexpr float gainSquareSize = 3.5f;
    static constexpr juce::uint32 litColour = 0xffffc3bf;

private:
    float currentGain = 1.0f;
    float targetGain = 1.0f;
    float step = 0.0f;
    int stepsLeft = 0;
    float shownGain = 1.0f;
};
