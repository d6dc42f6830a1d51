#pragma once

#include "engine/dsp/Float4.h"
#include "engine/dsp/InstructionSets.h"

/** The 15 split frequencies of the bank, in Hz, ascending. */
extern const float crossoverSplitFrequencies[15];

/**
    Split frequency (index into crossoverSplitFrequencies) of each split pair:
    [pair][0] for lanes 0 and 1, [pair][1] for lanes 2 and 3.
*/
extern const int crossoverPairFrequencyIndices[8][2];

/** Frequency index of each lane of the three all-pass sections. */
extern const int allPassFrequencyIndices[3][4];

/** One second-order section per lane, in transposed direct form II. */
struct CrossoverSection
{
    Float4 rate = Float4::zero();
    Float4 q = Float4::zero();
    Float4 frequency = Float4::zero();
    Float4 b1 = Float4::zero();
    Float4 b2 = Float4::zero();
    Float4 a0 = Float4::zero();
    Float4 a1 = Float4::zero();
    Float4 a2 = Float4::zero();
    Float4 s1 = Float4::zero();
    Float4 s2 = Float4::zero();

    Float4 process(const Float4& x)
    {
        const Float4 y = a0 * x + s1;
        s1 = a1 * x - b1 * y + s2;
        s2 = a2 * x - b2 * y;
        return y;
    }
};

/**
    Splits one channel into 16 bands with a tree of fourth-order Linkwitz-Riley
    crossovers and sibling phase-aligning all-passes. Lanes 0 and 2 of every
    crossover section are low-passes, lanes 1 and 3 high-passes.
*/
class CrossoverFilterBank
{
public:
    static constexpr int crossoverSectionCount = 16;
    static constexpr int allPassSectionCount = 3;

    /** Computes every coefficient for the rate; the filter states are kept. */
    void prepare(float sampleRate);

    void clear();

    /** bands[q] receives bands 4q to 4q + 3, lowest band first. */
    void process(float x, Float4 bands[4]);

    /**
        process on two banks at once, left.process(xLeft, bandsLeft) and
        right.process(xRight, bandsRight), with the sections of both interleaved
        so that their filter chains overlap in the pipeline.
    */
    static void processStereo(CrossoverFilterBank& left, CrossoverFilterBank& right, float xLeft,
                              float xRight, Float4 bandsLeft[4], Float4 bandsRight[4]);

    const CrossoverSection& getCrossoverSection(int index) const { return crossover[index]; }
    const CrossoverSection& getAllPassSection(int index) const { return allPass[index]; }

private:
    template <int bankCount>
    static void processBanks(CrossoverFilterBank* const banks[bankCount], const float* x,
                             Float4* const bands[bankCount]);
    ORVO_TARGET_AVX static void processStereoAvx(CrossoverFilterBank& left, CrossoverFilterBank& right,
                                                 float xLeft, float xRight, Float4 bandsLeft[4],
                                                 Float4 bandsRight[4]);

    float rate = 0.0f;
    CrossoverSection crossover[crossoverSectionCount];
    CrossoverSection allPass[allPassSectionCount];
};
