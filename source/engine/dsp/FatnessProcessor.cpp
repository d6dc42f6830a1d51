#include "engine/dsp/FatnessProcessor.h"

#include "engine/dsp/AlignedStorage.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
constexpr float maximumDepthSeconds = 0.004195011f;
constexpr float maximumDepthLimit = 2047.0f;

Float4 maximumDepthFor(const Float4& rate)
{
    return Float4::min(Float4::broadcast(maximumDepthLimit), rate * maximumDepthSeconds);
}
} // namespace

FatnessProcessor::FatnessProcessor()
    : maximumDepth(maximumDepthFor(rate))
    , lfoTable(allocateFloat4Array(lfoTableSize))
{
    if (lfoTable != nullptr)
    {
        for (int i = 0; i < lfoTableSize; ++i)
        {
            const float angle = static_cast<float>(i) * (1.0f / lfoTableSize) * 6.2831855f;
            lfoTable[i] = Float4::broadcast(0.5f * std::sin(angle) + 0.5f);
        }
    }
    leftLine.resize(lineSize);
    rightLine.resize(lineSize);
}

FatnessProcessor::~FatnessProcessor()
{
    freeAligned(lfoTable);
}

void FatnessProcessor::setPlugInControlTargets()
{
    slowRate.setTargetValue(0.1f);
    fastRate.setTargetValue(1.0f);
    depth.setTargetValue(0.22f);
    rightDelayRatio.setTargetValue(1.0f);
    outputGain.setTargetValue(1.0f);
}

void FatnessProcessor::prepare(float sampleRate)
{
    leftLine.clear();
    rightLine.clear();
    rate = Float4::broadcast(sampleRate);
    maximumDepth = maximumDepthFor(rate);
    for (SmoothedFloat4* control : {&slowRate, &fastRate, &depth, &rightDelayRatio, &mix, &outputGain})
        control->snapToTarget();
    updateIncrement(slowRate.getCurrentValue(), fastRate.getCurrentValue());
}

void FatnessProcessor::clear()
{
    leftLine.clear();
    rightLine.clear();
}

void FatnessProcessor::updateIncrement(float slow, float fast)
{
    increment = lfoLength * Float4::make(slow, fast, slow, fast) / rate;
}

ORVO_ALWAYS_INLINE Float4 FatnessProcessor::readLfo(const Float4& offset) const
{
    Float4 x = lfoLength * offset + phase;
    Float4::wrapAtPeriod(x, lfoLength);

    const Float4 i = Float4::max(Float4::truncate(x), Float4::zero());
    const Float4 f = x - i;
    Float4 j = i + Float4::one();
    Float4::wrapAtPeriod(j, lfoLength);

    return (Float4::one() - f) * Float4::gather(lfoTable, i) + f * Float4::gather(lfoTable, j);
}

ORVO_ALWAYS_INLINE void FatnessProcessor::modulateDelays(Float4* leftDelays, Float4* rightDelays, int count)
{
    const Float4 voiceOffsetsA = Float4::make(0.0f, 0.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    const Float4 voiceOffsetsB = Float4::broadcast(2.0f / 3.0f);

    for (int n = 0; n < count; ++n)
    {
        if (slowRate.isRamping() || fastRate.isRamping())
        {
            const float slow = slowRate.getNextValue();
            const float fast = fastRate.getNextValue();
            updateIncrement(slow, fast);
        }
        const float d = depth.getNextValue();

        const Float4 a = readLfo(voiceOffsetsA);
        const Float4 b = readLfo(voiceOffsetsB);
        phase += increment;
        Float4::wrapAtPeriod(phase, lfoLength);

        // Voice k averages the slow and the fast LFO, both k/3 of a cycle on:
        // {a0 + a1, a2 + a3, b0 + b1, b0 + b0} / 2.
        const Float4 modulation =
            Float4::halfOf(Float4::shuffle<0, 2, 0, 0>(a, b) + Float4::shuffle<1, 3, 1, 0>(a, b));

        leftDelays[n] = modulation * d * maximumDepth + Float4::one();
        rightDelays[n] = Float4::multiplyAdd(leftDelays[n], Float4::broadcast(rightDelayRatio.getNextValue()),
                                             leftDelays[n]);
    }
}

ORVO_ALWAYS_INLINE void FatnessProcessor::runVoices(Float4* samples, const Float4* leftDelays,
                                                    const Float4* rightDelays, int count)
{
    const Float4 voiceLanes = Float4::make(1.0f, 1.0f, 1.0f, 0.0f);
    const Float4 leftAndRightLanes = Float4::make(1.0f, 1.0f, 0.0f, 0.0f);

    for (int n = 0; n < count; ++n)
    {
        const Float4 input = samples[n];
        const Float4 leftInput = Float4::shuffle<0, 0, 0, 0>(input, input);
        const Float4 rightInput = Float4::shuffle<1, 1, 1, 1>(input, input);

        leftLine.setDelay(leftDelays[n]);
        const Float4 leftTap = leftLine.read(leftInput);
        leftLine.write(leftInput);
        rightLine.setDelay(rightDelays[n]);
        const Float4 rightTap = rightLine.read(rightInput);
        rightLine.write(rightInput);

        const Float4 wet =
            Float4::horizontalSums(leftTap * voiceLanes, rightTap * voiceLanes) * leftAndRightLanes;

        const float m = mix.getNextValue();
        const float g = outputGain.getNextValue();
        samples[n] = (Float4::broadcast(1.0f - m) * input + wet * m) * g;
    }
}

void FatnessProcessor::process(Float4* samples, int count)
{
    if (lfoTable == nullptr || !leftLine.hasStorage() || !rightLine.hasStorage())
        return;

#if ORVO_AVX_DISPATCH
    if (instructionSets::avxEnabled())
    {
        processStretchesAvx(samples, count);
        return;
    }
#endif
    processStretches(samples, count);
}

void FatnessProcessor::processStretchesAvx(Float4* samples, int count)
{
    processStretches(samples, count);
}

ORVO_ALWAYS_INLINE void FatnessProcessor::processStretches(Float4* samples, int count)
{
    // The LFO and the delay lines run as two passes over short stretches: each
    // pass alone has short dependency chains, so the processor can overlap
    // consecutive samples. The controls step in the same order per sample.
    constexpr int stretch = 64;
    Float4 leftDelays[stretch];
    Float4 rightDelays[stretch];
    for (int start = 0; start < count; start += stretch)
    {
        const int length = std::min(stretch, count - start);
        modulateDelays(leftDelays, rightDelays, length);
        runVoices(samples + start, leftDelays, rightDelays, length);
    }
}
