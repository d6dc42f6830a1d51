#include "engine/dsp/CrossoverFilterBank.h"
#include "engine/dsp/FatnessProcessor.h"
#include "engine/dsp/InstructionSets.h"
#include "engine/dsp/PreDelay.h"
#include "engine/dsp/SpreadProcessor.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The DSP stages are tuned for speed, and every such change must leave their
// output bit for bit as it was. These tests drive each stage through its
// control changes over a fixed noise signal and compare a hash of the raw
// output bits with the one the reference implementation gave. A changed hash
// means changed sound; update a value only for an intended change of the DSP.

namespace
{
constexpr int blockSize = 512;

/** FNV-1a over the bits of every float handed in. */
class BitHash
{
public:
    void add(float x)
    {
        const std::uint32_t bits = bitsOf(x);
        for (int shift = 0; shift < 32; shift += 8)
        {
            value ^= (bits >> shift) & 0xffu;
            value *= 0x100000001b3ull;
        }
    }

    void add(const Float4& x)
    {
        for (int k = 0; k < 4; ++k)
            add(x.lane(k));
    }

    std::uint64_t value = 0xcbf29ce484222325ull;
};

/** Fixed-seed noise in [-1, 1), scaled per block so that silence and loud passages occur. */
class TestSignal
{
public:
    float next(int block)
    {
        state = state * 1664525u + 1013904223u;
        const float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        static constexpr float blockLevels[8] = {0.5f, 0.0f, 1.0f, 0.01f, 4.0f, 0.25f, 1e-30f, 0.7f};
        return noise * blockLevels[block % 8];
    }

private:
    std::uint32_t state = 12345u;
};

std::uint64_t spreadFingerprint(float rate)
{
    SpreadProcessor spread;
    spread.prepare(rate);
    spread.setType(0);
    TestSignal signal;
    BitHash hash;

    static constexpr float mixes[] = {1.0f, 0.25f, 0.0f, 0.8f, 0.5f, 1.0f, 0.33f};
    for (int block = 0; block < 48; ++block)
    {
        if (block % 11 == 5)
            spread.setType(block / 11);
        if (block % 3 == 0)
            spread.mix = mixes[(block / 3) % 7];
        spread.updateControls();

        for (int i = 0; i < blockSize; ++i)
        {
            Float4 sample =
                Float4::make(signal.next(block), signal.next(block), 0.125f * static_cast<float>(i), -3.0f);
            spread.processSample(sample);
            hash.add(sample);
        }
    }
    return hash.value;
}

std::uint64_t monoBankFingerprint(float rate)
{
    CrossoverFilterBank bank;
    bank.prepare(rate);
    TestSignal signal;
    BitHash hash;
    for (int n = 0; n < 8 * blockSize; ++n)
    {
        Float4 bands[4];
        bank.process(signal.next(n / blockSize), bands);
        for (const Float4& quad : bands)
            hash.add(quad);
    }
    return hash.value;
}

std::uint64_t fatnessFingerprint(float rate)
{
    FatnessProcessor fatness;
    fatness.setPlugInControlTargets();
    fatness.prepare(rate);
    TestSignal signal;
    BitHash hash;

    std::vector<Float4> block(blockSize);
    for (int b = 0; b < 32; ++b)
    {
        fatness.mix.setTargetValue(0.225f * static_cast<float>(b % 5));
        if (b == 9)
        {
            fatness.slowRate.setTargetValue(0.4f);
            fatness.fastRate.setTargetValue(3.0f);
            fatness.depth.setTargetValue(0.9f);
            fatness.rightDelayRatio.setTargetValue(0.3f);
        }
        if (b == 20)
            fatness.outputGain.setTargetValue(0.5f);
        for (Float4& frame : block)
            frame = Float4::make(signal.next(b), signal.next(b), 0.0f, 0.0f);
        // Uneven lengths cross the processor's internal stretches at odd places.
        const int split = 100 + 37 * (b % 7);
        fatness.process(block.data(), split);
        fatness.process(block.data() + split, blockSize - split);
        for (const Float4& frame : block)
            hash.add(frame);
    }
    return hash.value;
}

std::uint64_t preDelayFingerprint(float rate)
{
    PreDelay preDelay;
    preDelay.resize(static_cast<int>(2.1f * rate) + 1);
    preDelay.setDelay(Float4::broadcast(0.2f * rate), false);
    TestSignal signal;
    BitHash hash;

    static constexpr float delaysInSeconds[] = {0.05f, 0.0f, 0.3333f, 1.9f, 0.0f, 0.001f};
    for (int block = 0; block < 40; ++block)
    {
        // New times arrive both after a finished crossfade and in the middle of one.
        if (block % 5 == 2 || block % 13 == 3)
            preDelay.setDelay(Float4::broadcast(delaysInSeconds[block % 6] * rate), block % 17 != 0);
        for (int i = 0; i < blockSize; ++i)
            hash.add(
                preDelay.processSample(Float4::make(signal.next(block), signal.next(block), 0.0f, 0.0f)));
    }
    return hash.value;
}

struct FingerprintCase
{
    const char* stage;
    std::uint64_t (*run)(float rate);
    float rate;
    std::uint64_t expected;
};

const FingerprintCase fingerprintCases[] = {
    {"spread", spreadFingerprint, 48000.0f, 0xf08eec22d2274e43ull},
    {"spread", spreadFingerprint, 96000.0f, 0x389cbe4b27b03219ull},
    {"crossover bank", monoBankFingerprint, 44100.0f, 0xacad3d81d7d1b550ull},
    {"fatness", fatnessFingerprint, 48000.0f, 0xd2c5917a3a5964d8ull},
    {"pre-delay", preDelayFingerprint, 48000.0f, 0xfc1df079f9e7d418ull},
};
} // namespace

TEST(DspOutputFingerprint, EveryStageGivesTheReferenceBits)
{
    // Both instruction-set forms of the loops, where the processor has AVX.
    const bool withAvx[] = {false, true};
    for (bool avx : withAvx)
    {
        if (avx && !instructionSets::avxSupported())
            continue;
        instructionSets::allowAvx(avx);
        for (const FingerprintCase& testCase : fingerprintCases)
        {
            const std::uint64_t hash = testCase.run(testCase.rate);
            EXPECT_EQ(hash, testCase.expected) << testCase.stage << " at " << testCase.rate << " Hz"
                                               << (avx ? " with AVX" : "") << ": 0x" << std::hex << hash;
        }
    }
    instructionSets::allowAvx(true);
}
