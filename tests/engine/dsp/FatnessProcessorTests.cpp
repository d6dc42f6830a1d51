#include "engine/dsp/FatnessProcessor.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
/** Fatness as the processor prepares it: the controls it sets, then prepare. */
class FatnessTest : public ::testing::Test
{
protected:
    void prepareAt(float rate)
    {
        fatness.setPlugInControlTargets();
        fatness.prepare(rate);
    }

    std::vector<Float4> constantBlock(int count, float left, float right)
    {
        return std::vector<Float4>(static_cast<std::size_t>(count), Float4::make(left, right, 0.0f, 0.0f));
    }

    FatnessProcessor fatness;
};
} // namespace

TEST_F(FatnessTest, MixZeroLeavesTheInputExactlyAsItWas)
{
    prepareAt(44100.0f);
    fatness.mix.setTargetValue(0.0f);
    std::vector<Float4> block = constantBlock(256, 0.0f, 0.0f);
    fatness.process(block.data(), 256);

    for (int n = 0; n < 512; ++n)
    {
        const float left = static_cast<float>((n * 37) % 101) / 50.0f - 1.0f;
        Float4 sample = Float4::make(left, -0.5f * left, 0.0f, 0.0f);
        fatness.process(&sample, 1);
        ASSERT_EQ(sample.lane(0), left) << n;
        ASSERT_EQ(sample.lane(1), -0.5f * left) << n;
    }
}

TEST_F(FatnessTest, FullMixOnAConstantInputSumsThreeVoices)
{
    prepareAt(44100.0f);
    fatness.mix.setTargetValue(0.45f);
    std::vector<Float4> block = constantBlock(1024, 1.0f, 1.0f);
    fatness.process(block.data(), 1024);

    EXPECT_NEAR(block.back().lane(0), 1.9f, 1e-5f);
    EXPECT_NEAR(block.back().lane(1), 1.9f, 1e-5f);
}

TEST_F(FatnessTest, VoiceDelaysStayWithinTheModulationDepth)
{
    prepareAt(44100.0f);
    EXPECT_NEAR(fatness.getMaximumDepth().lane(0), 185.0f, 0.01f);

    float leftLow = 1e9f, leftHigh = -1e9f, rightLow = 1e9f, rightHigh = -1e9f;
    Float4 sample = Float4::zero();
    for (int n = 0; n < 10 * 44100; ++n)
    {
        fatness.process(&sample, 1);
        for (int voice = 0; voice < 3; ++voice)
        {
            leftLow = std::min(leftLow, fatness.getLeftLine().getDelay().lane(voice));
            leftHigh = std::max(leftHigh, fatness.getLeftLine().getDelay().lane(voice));
            rightLow = std::min(rightLow, fatness.getRightLine().getDelay().lane(voice));
            rightHigh = std::max(rightHigh, fatness.getRightLine().getDelay().lane(voice));
        }
    }
    const float deepest = 1.0f + 0.22f * 185.0f;
    EXPECT_GE(leftLow, 1.0f);
    EXPECT_LE(leftHigh, deepest + 0.01f);
    EXPECT_GE(rightLow, 2.0f);
    EXPECT_LE(rightHigh, 2.0f * deepest + 0.02f);
    // Over one slow period the voices sweep nearly the whole range.
    EXPECT_LT(leftLow, 1.5f);
    EXPECT_GT(leftHigh, deepest - 0.5f);
}

TEST_F(FatnessTest, LfoRatesAndDepthFollowTheSampleRate)
{
    prepareAt(48000.0f);
    EXPECT_NEAR(fatness.getMaximumDepth().lane(3), 201.36f, 0.01f);
    // The slow LFO crosses the 4096-entry table in 10 s, the fast one in 1 s.
    EXPECT_FLOAT_EQ(fatness.getIncrement().lane(0), 4096.0f * 0.1f / 48000.0f);
    EXPECT_FLOAT_EQ(fatness.getIncrement().lane(1), 4096.0f / 48000.0f);
    EXPECT_EQ(fatness.getIncrement().lane(2), fatness.getIncrement().lane(0));
    EXPECT_EQ(fatness.getIncrement().lane(3), fatness.getIncrement().lane(1));
}

TEST_F(FatnessTest, LfoTableHoldsOneSineCycleBetweenZeroAndOne)
{
    const Float4* table = fatness.getLfoTable();
    ASSERT_NE(table, nullptr);
    EXPECT_FLOAT_EQ(table[0].lane(0), 0.5f);
    EXPECT_FLOAT_EQ(table[1024].lane(1), 1.0f);
    EXPECT_NEAR(table[2048].lane(2), 0.5f, 1e-6f);
    EXPECT_NEAR(table[3072].lane(3), 0.0f, 1e-6f);
}

TEST_F(FatnessTest, PhaseSurvivesPreparationAndIsStillBeforeIt)
{
    Float4 sample = Float4::zero();
    fatness.process(&sample, 1);
    EXPECT_EQ(fatness.getPhase().lane(0), 0.0f);

    prepareAt(44100.0f);
    for (int n = 0; n < 1000; ++n)
        fatness.process(&sample, 1);
    const float phase = fatness.getPhase().lane(1);
    EXPECT_GT(phase, 0.0f);

    prepareAt(96000.0f);
    EXPECT_EQ(fatness.getPhase().lane(1), phase);
}

TEST_F(FatnessTest, MixMovesLinearlyOverTwoHundredFiftySixSamples)
{
    prepareAt(44100.0f);
    fatness.mix.setTargetValue(0.45f);
    std::vector<Float4> block = constantBlock(128, 0.0f, 0.0f);
    fatness.process(block.data(), 128);
    EXPECT_NEAR(fatness.mix.getCurrentValue(), 0.5f - 0.05f * 128.0f / 256.0f, 1e-5f);
    fatness.process(block.data(), 128);
    EXPECT_FALSE(fatness.mix.isRamping());
    EXPECT_NEAR(fatness.mix.getCurrentValue(), 0.45f, 1e-5f);
}
