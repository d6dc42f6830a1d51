#include "engine/dsp/PreDelay.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

namespace
{
/** Input n carries n + 1 on the left and -(n + 1) on the right. */
Float4 inputAt(int n)
{
    const float x = static_cast<float>(n + 1);
    return Float4::make(x, -x, 0.0f, 0.0f);
}

class PreDelayTest : public ::testing::Test
{
protected:
    void SetUp() override { preDelay.resize(1000); }

    Float4 next() { return preDelay.processSample(inputAt(n++)); }

    /** The left value written delay samples before the one now being processed. */
    float inputDelayedBy(float delay) const { return static_cast<float>(n + 1) - delay; }

    PreDelay preDelay;
    int n = 0;
};
} // namespace

TEST_F(PreDelayTest, ZeroDelayPassesTheInputExactlyWhileRecording)
{
    preDelay.setDelay(Float4::zero(), false);
    for (int i = 0; i < 20; ++i)
    {
        const Float4 input = inputAt(n);
        EXPECT_EQ(lanesOf(next()), lanesOf(input));
    }

    preDelay.setDelay(Float4::broadcast(5.0f), false);
    EXPECT_EQ(lanesOf(next()), (std::array<float, 4>{16, -16, 0, 0}));
}

TEST_F(PreDelayTest, CrossfadeMovesLinearlyFromTheOldHeadToTheNewOne)
{
    preDelay.setDelay(Float4::broadcast(100.0f), false);
    for (int i = 0; i < 300; ++i)
        next();

    preDelay.setDelay(Float4::broadcast(200.0f), true);
    for (int i = 1; i <= PreDelay::crossfadeLength; ++i)
    {
        const float oldGain = static_cast<float>(PreDelay::crossfadeLength - i) / PreDelay::crossfadeLength;
        const float expected = oldGain * inputDelayedBy(100.0f) + (1.0f - oldGain) * inputDelayedBy(200.0f);
        const float left = next().lane(0);
        ASSERT_NEAR(left, expected, 1e-5f * expected) << "faded sample " << i;
    }
    for (int i = 0; i < 10; ++i)
    {
        const float expected = inputDelayedBy(200.0f);
        EXPECT_EQ(next().lane(0), expected);
    }
}

TEST_F(PreDelayTest, SecondChangeRestartsTheCrossfadeFromTheNewerHead)
{
    preDelay.setDelay(Float4::broadcast(100.0f), false);
    for (int i = 0; i < 500; ++i)
        next();

    preDelay.setDelay(Float4::broadcast(200.0f), true);
    for (int i = 0; i < 1000; ++i)
        next();
    const int headOf200 = preDelay.getActiveHead();

    preDelay.setDelay(Float4::broadcast(300.0f), true);
    EXPECT_NE(preDelay.getActiveHead(), headOf200);
    const float oldGain = 4095.0f / 4096.0f;
    const float expected = oldGain * inputDelayedBy(200.0f) + (1.0f - oldGain) * inputDelayedBy(300.0f);
    EXPECT_NEAR(next().lane(0), expected, 1e-5f * expected);
    EXPECT_EQ(preDelay.getCrossfadeCountdown(), 4095);
}

TEST(PreDelay, WithoutStorageTheSignalPassesUndelayed)
{
    PreDelay preDelay;
    preDelay.resize(0);
    preDelay.setDelay(Float4::broadcast(10.0f), true);
    const Float4 input = Float4::make(0.25f, -0.5f, 0.0f, 0.0f);
    EXPECT_EQ(lanesOf(preDelay.processSample(input)), lanesOf(input));

    preDelay.resize(64);
    EXPECT_TRUE(preDelay.hasStorage());
}
