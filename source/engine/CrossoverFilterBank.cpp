#include "engine/CrossoverFilterBank.h"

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

void CrossoverFilterBank::process(float x, Float4 bands[4])
{
    Float4 v = throughPair(0, Float4::broadcast(x));
    v = allPass[0].process(v);
    const Float4 outer = throughPair(1, Float4::duplicateLow(v));

    const Float4 lower = allPass[1].process(throughPair(2, Float4::duplicateLow(outer)));
    bands[0] = throughPair(4, Float4::duplicateLow(lower));
    bands[1] = throughPair(5, Float4::duplicateHigh(lower));

    const Float4 upper = allPass[2].process(throughPair(3, Float4::duplicateHigh(outer)));
    bands[2] = throughPair(6, Float4::duplicateLow(upper));
    bands[3] = throughPair(7, Float4::duplicateHigh(upper));
}
