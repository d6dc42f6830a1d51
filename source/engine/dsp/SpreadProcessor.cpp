#include "engine/dsp/SpreadProcessor.h"

#include <initializer_list>

namespace
{
constexpr float minimumRate = 30000.0f;
constexpr float longestDelaySeconds = 0.04f;
// Deliberately 0.707 rather than the square root of one half: a band's side
// comes out at 2 × 0.707² = 0.999698 of its delayed input.
constexpr float midSideFactor = 0.707f;
} // namespace

SpreadProcessor::SpreadProcessor()
{
    linesAllocated = true;
    for (BandQuad& quad : quads)
    {
        quad.leftLine.resize(lineSize);
        quad.rightLine.resize(lineSize);
        linesAllocated = linesAllocated && quad.leftLine.hasStorage() && quad.rightLine.hasStorage();
    }
    prepare(44100.0f);
}

void SpreadProcessor::prepare(float sampleRate)
{
    if (sampleRate != rate && sampleRate > minimumRate)
    {
        rate = sampleRate;
        delayRampLength = static_cast<int>(sampleRate * 0.1f);
    }
    leftBank.prepare(sampleRate);
    rightBank.prepare(sampleRate);
}

void SpreadProcessor::reset()
{
    for (BandQuad& quad : quads)
    {
        for (Float4Ramp* ramp :
             {&quad.leftDelayControl, &quad.rightDelayControl, &quad.leftLevel, &quad.rightLevel, &quad.gain})
            ramp->snapToTarget();
        quad.leftLine.clear();
        quad.rightLine.clear();
    }
}

void SpreadProcessor::clear()
{
    leftBank.clear();
    rightBank.clear();
    for (BandQuad& quad : quads)
    {
        quad.leftLine.clear();
        quad.rightLine.clear();
    }
}

namespace
{
ORVO_ALWAYS_INLINE Float4 delayInSamples(const Float4& control, const Float4& rate)
{
    const Float4 fourthPower = control * control * control * control;
    return Float4::max(Float4::one(), fourthPower * longestDelaySeconds * rate);
}
} // namespace

void SpreadProcessor::processSample(Float4& sample)
{
    // Lines without storage (failed allocation) leave the signal unspread.
    if (!linesAllocated)
        return;

#if ORVO_AVX_DISPATCH
    if (instructionSets::avxEnabled())
    {
        spreadSampleAvx(sample);
        return;
    }
#endif
    spreadSample(sample);
}

void SpreadProcessor::spreadSampleAvx(Float4& sample)
{
    spreadSample(sample);
}

ORVO_ALWAYS_INLINE void SpreadProcessor::spreadSample(Float4& sample)
{
    const Float4 rateVector = Float4::broadcast(rate);
    for (BandQuad& quad : quads)
    {
        quad.leftLine.setDelay(delayInSamples(quad.leftDelayControl.getNextValue(), rateVector));
        quad.rightLine.setDelay(delayInSamples(quad.rightDelayControl.getNextValue(), rateVector));
    }

    Float4 bandsLeft[quadCount];
    Float4 bandsRight[quadCount];
    CrossoverFilterBank::processStereo(leftBank, rightBank, sample.lane(0), sample.lane(1), bandsLeft,
                                       bandsRight);

    // Left sum in lane 0, right sum in lane 1, quads added in order.
    Float4 sums = Float4::zero();
    for (int q = 0; q < quadCount; ++q)
    {
        BandQuad& quad = quads[q];
        const Float4 delayedLeft = quad.leftLine.read(bandsLeft[q]);
        quad.leftLine.write(bandsLeft[q]);
        const Float4 delayedRight = quad.rightLine.read(bandsRight[q]);
        quad.rightLine.write(bandsRight[q]);

        const Float4 levelledLeft = delayedLeft * quad.leftLevel.getNextValue();
        const Float4 levelledRight = delayedRight * quad.rightLevel.getNextValue();
        const Float4 bandGain = quad.gain.getNextValue() * midSideFactor;

        const Float4 mid = (levelledLeft + levelledRight) * midSideFactor;
        const Float4 side = (levelledLeft - levelledRight) * midSideFactor;
        sums += Float4::horizontalSums(bandGain * (mid + side), bandGain * (mid - side));
    }

    sample = Float4::shuffle<0, 1, 2, 3>(sums, sample);
}
