#include "engine/dsp/SpreadProcessor.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int levelRampLength = 256;
// Keeps the fourth power of a delay control clear of an exact zero.
constexpr float delayControlOffset = 0.000001f;
// Full boost: 1 + 2.16227766 = √10, +10 dB.
constexpr double boostRange = 2.16227766;

/** Only the side of 0.5 reaches the sound: the value becomes 0.5 ± mix/2. */
float towardsSide(float stored, float mix)
{
    if (stored < 0.5f)
        return 0.5f - 0.5f * mix;
    if (stored > 0.5f)
        return 0.5f + 0.5f * mix;
    return 0.5f;
}

struct BandTargets
{
    float leftDelay, rightDelay, leftLevel, rightLevel, gain;
};

BandTargets targetsFor(const SpreadControls& controls, int band, float mix)
{
    BandTargets targets;

    const float delay = towardsSide(controls.delaySide[band], mix);
    targets.leftDelay = delay > 0.5f ? (delay - 0.5f) * 2.0f + delayControlOffset : delayControlOffset;
    targets.rightDelay = delay > 0.5f ? delayControlOffset : 1.0f - 2.0f * delay + delayControlOffset;

    const float level = towardsSide(controls.levelSide[band], mix);
    targets.leftLevel = level > 0.5f ? 1.0f - (level - 0.5f) * 2.0f : 1.0f;
    targets.rightLevel = level > 0.5f ? 1.0f : 2.0f * level;

    const float x = 2.0f * towardsSide(controls.gainSide[band], mix);
    targets.gain = x > 1.0f ? static_cast<float>((static_cast<double>(x) - 1.0) * boostRange + 1.0)
                            : static_cast<float>(std::pow(x, 2.0));
    return targets;
}
} // namespace

void SpreadProcessor::updateControls()
{
    for (int q = 0; q < quadCount; ++q)
    {
        BandTargets lanes[4];
        for (int lane = 0; lane < 4; ++lane)
            lanes[lane] = targetsFor(controls, 4 * q + lane, mix);

        auto gatherLanes = [&lanes](float BandTargets::*field)
        { return Float4::make(lanes[0].*field, lanes[1].*field, lanes[2].*field, lanes[3].*field); };

        BandQuad& quad = quads[q];
        quad.leftDelayControl.setRampLength(delayRampLength);
        quad.rightDelayControl.setRampLength(delayRampLength);
        quad.leftLevel.setRampLength(levelRampLength);
        quad.rightLevel.setRampLength(levelRampLength);
        quad.gain.setRampLength(levelRampLength);

        quad.leftDelayControl.setTargetValue(gatherLanes(&BandTargets::leftDelay));
        quad.rightDelayControl.setTargetValue(gatherLanes(&BandTargets::rightDelay));
        quad.leftLevel.setTargetValue(gatherLanes(&BandTargets::leftLevel));
        quad.rightLevel.setTargetValue(gatherLanes(&BandTargets::rightLevel));
        quad.gain.setTargetValue(gatherLanes(&BandTargets::gain));
    }
}

void SpreadProcessor::setType(int type)
{
    // Out-of-range indices would read past the table; the nearest type is used.
    controls = spreadTypeTable[std::clamp(type, 0, spreadTypeCount - 1)];
    updateControls();
    reset();
}
