#include "engine/dsp/CrossoverFilterBank.h"

const float crossoverSplitFrequencies[15] = {63.2444f, 120.978f, 240.2f,   480.911f, 1000.11f,
                                             1926.8f,  2618.98f, 3117.64f, 3722.8f,  5034.44f,
                                             6452.58f, 7677.2f,  9008.31f, 10445.9f, 11990.0f};

const int crossoverPairFrequencyIndices[8][2] = {{7, 7}, {3, 11}, {1, 5},  {9, 13},
                                                 {0, 2}, {4, 6},  {8, 10}, {12, 14}};

const int allPassFrequencyIndices[3][4] = {{11, 3, 11, 3}, {2, 0, 6, 4}, {10, 8, 14, 12}};

namespace
{
Float4 tangentOfWarpedFrequency(const CrossoverSection& section)
{
    return Float4::tan(section.frequency * float4Pi / section.rate);
}

void setSectionRateAndFrequencies(CrossoverSection& section, float rate, int i0, int i1, int i2, int i3)
{
    section.rate = Float4::broadcast(rate);
    section.q = float4SqrtHalf;
    section.frequency = Float4::make(crossoverSplitFrequencies[i0], crossoverSplitFrequencies[i1],
                                     crossoverSplitFrequencies[i2], crossoverSplitFrequencies[i3]);
}

// Butterworth low-pass in lanes 0 and 2, high-pass in lanes 1 and 3, from one
// bilinear-transform formula with K = 1/t or K = t.
void computeCrossoverCoefficients(CrossoverSection& section)
{
    const Float4 highPassLanes = Float4::make(1.0f, -1.0f, 1.0f, -1.0f);
    const Float4 t = tangentOfWarpedFrequency(section);
    Float4 k = float4One / t;
    Float4::selectIfNegative(k, highPassLanes, t);

    const Float4 inverseQ = float4One / section.q;
    const Float4 kSquared = k * k;
    const Float4 n = float4One / (inverseQ * k + float4One + kSquared);

    section.a0 = n;
    section.a2 = n;
    section.a1 = float4Two * n * highPassLanes;
    section.b1 = float4Two * (float4One - kSquared) * n * highPassLanes;
    section.b2 = (float4One - inverseQ * k + kSquared) * n;
}

void computeAllPassCoefficients(CrossoverSection& section)
{
    const Float4 u = float4One / tangentOfWarpedFrequency(section);
    const Float4 inverseQ = float4One / section.q;
    const Float4 uSquared = u * u;
    const Float4 n = float4One / (inverseQ * u + float4One + uSquared);

    section.a0 = (float4One - u / float4SqrtHalf + uSquared) * n;
    section.b2 = section.a0;
    section.a1 = float4Two * (float4One - uSquared) * n;
    section.b1 = section.a1;
    section.a2 = float4One;
}
} // namespace

void CrossoverFilterBank::prepare(float sampleRate)
{
    rate = sampleRate;

    for (int pair = 0; pair < crossoverSectionCount / 2; ++pair)
    {
        const int lowLanes = crossoverPairFrequencyIndices[pair][0];
        const int highLanes = crossoverPairFrequencyIndices[pair][1];
        for (int section = 2 * pair; section <= 2 * pair + 1; ++section)
        {
            setSectionRateAndFrequencies(crossover[section], rate, lowLanes, lowLanes, highLanes, highLanes);
            computeCrossoverCoefficients(crossover[section]);
        }
    }

    for (int index = 0; index < allPassSectionCount; ++index)
    {
        const int* lanes = allPassFrequencyIndices[index];
        setSectionRateAndFrequencies(allPass[index], rate, lanes[0], lanes[1], lanes[2], lanes[3]);
        computeAllPassCoefficients(allPass[index]);
    }
}

void CrossoverFilterBank::clear()
{
    for (CrossoverSection& section : crossover)
        section.s1 = section.s2 = Float4::zero();
    for (CrossoverSection& section : allPass)
        section.s1 = section.s2 = Float4::zero();
}

namespace
{
// CrossoverSection::process with the section kinds' fixed coefficients taken
// into account; the products and sums that remain are the same. A crossover
// section's a0 and a2 are the same value, so one product serves both.
ORVO_ALWAYS_INLINE Float4 throughCrossoverSection(CrossoverSection& section, const Float4& x)
{
    const Float4 feedForward = section.a0 * x;
    const Float4 y = feedForward + section.s1;
    section.s1 = section.a1 * x - section.b1 * y + section.s2;
    section.s2 = feedForward - section.b2 * y;
    return y;
}

// An all-pass section's a2 is 1, and 1 × x is x.
ORVO_ALWAYS_INLINE Float4 throughAllPassSection(CrossoverSection& section, const Float4& x)
{
    const Float4 y = section.a0 * x + section.s1;
    section.s1 = section.a1 * x - section.b1 * y + section.s2;
    section.s2 = x - section.b2 * y;
    return y;
}
} // namespace

template <int bankCount>
ORVO_ALWAYS_INLINE void CrossoverFilterBank::processBanks(CrossoverFilterBank* const banks[bankCount],
                                                          const float* x, Float4* const bands[bankCount])
{
    // Each step runs on every bank before the next step starts; the loops over
    // the banks unroll, which interleaves their independent filter chains.
    auto throughPair = [](CrossoverFilterBank& bank, int pair, const Float4& input)
    {
        return throughCrossoverSection(bank.crossover[2 * pair + 1],
                                       throughCrossoverSection(bank.crossover[2 * pair], input));
    };

    Float4 outer[bankCount];
    for (int b = 0; b < bankCount; ++b)
    {
        const Float4 split =
            throughAllPassSection(banks[b]->allPass[0], throughPair(*banks[b], 0, Float4::broadcast(x[b])));
        outer[b] = throughPair(*banks[b], 1, Float4::duplicateLow(split));
    }

    Float4 lower[bankCount];
    Float4 upper[bankCount];
    for (int b = 0; b < bankCount; ++b)
    {
        lower[b] = throughAllPassSection(banks[b]->allPass[1],
                                         throughPair(*banks[b], 2, Float4::duplicateLow(outer[b])));
        upper[b] = throughAllPassSection(banks[b]->allPass[2],
                                         throughPair(*banks[b], 3, Float4::duplicateHigh(outer[b])));
    }

    for (int b = 0; b < bankCount; ++b)
    {
        bands[b][0] = throughPair(*banks[b], 4, Float4::duplicateLow(lower[b]));
        bands[b][1] = throughPair(*banks[b], 5, Float4::duplicateHigh(lower[b]));
        bands[b][2] = throughPair(*banks[b], 6, Float4::duplicateLow(upper[b]));
        bands[b][3] = throughPair(*banks[b], 7, Float4::duplicateHigh(upper[b]));
    }
}

void CrossoverFilterBank::process(float x, Float4 bands[4])
{
    CrossoverFilterBank* const banks[1] = {this};
    Float4* const outputs[1] = {bands};
    processBanks<1>(banks, &x, outputs);
}

void CrossoverFilterBank::processStereo(CrossoverFilterBank& left, CrossoverFilterBank& right, float xLeft,
                                        float xRight, Float4 bandsLeft[4], Float4 bandsRight[4])
{
#if ORVO_AVX_DISPATCH
    if (instructionSets::avxEnabled())
    {
        processStereoAvx(left, right, xLeft, xRight, bandsLeft, bandsRight);
        return;
    }
#endif
    CrossoverFilterBank* const banks[2] = {&left, &right};
    const float inputs[2] = {xLeft, xRight};
    Float4* const outputs[2] = {bandsLeft, bandsRight};
    processBanks<2>(banks, inputs, outputs);
}

void CrossoverFilterBank::processStereoAvx(CrossoverFilterBank& left, CrossoverFilterBank& right, float xLeft,
                                           float xRight, Float4 bandsLeft[4], Float4 bandsRight[4])
{
    CrossoverFilterBank* const banks[2] = {&left, &right};
    const float inputs[2] = {xLeft, xRight};
    Float4* const outputs[2] = {bandsLeft, bandsRight};
    processBanks<2>(banks, inputs, outputs);
}
