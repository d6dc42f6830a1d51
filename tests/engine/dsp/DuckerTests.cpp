#include "engine/dsp/Ducker.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Ducker, SteadyLevelTenDecibelsAboveThresholdSettlesAtMinusFiveDecibels)
{
    Ducker ducker;
    ducker.setThreshold(-20.0f);
    const float level = std::pow(10.0f, -10.0f / 20.0f); // -10 dB
    float gain = 1.0f;
    for (int n = 0; n < 44100; ++n)
        gain = ducker.processSample(n % 2 == 0 ? level : -level);

    EXPECT_NEAR(ducker.getState(), 25.0f, 1e-3f);
    EXPECT_NEAR(gain, 0.5623413f, 1e-5f);
}

TEST(Ducker, LevelAtThresholdOrSilenceAddsNoReductionAndLetsTheStateDecay)
{
    Ducker ducker;
    ducker.setThreshold(-6.0f);
    for (int n = 0; n < 1000; ++n)
        ducker.processSample(1.0f);
    const float loaded = ducker.getState();
    ASSERT_GT(loaded, 8.0f);

    const float k = ducker.getReleaseCoefficient();
    ducker.processSample(0.0f);
    EXPECT_NEAR(ducker.getState(), (1.0f - k) * loaded, 1e-5f * loaded);

    const float beforeThreshold = ducker.getState();
    ducker.processSample(std::pow(10.0f, -6.0f / 20.0f));
    EXPECT_LT(ducker.getState(), beforeThreshold);
}

TEST(Ducker, CoefficientsFollowTimeAndRate)
{
    struct Case
    {
        float rate, seconds, coefficient;
    };
    const Case cases[] = {
        {44100.0f, 0.0001f, 0.20289f},
        {44100.0f, 0.2f, 0.00011337f},
        {44100.0f, 0.005f, 1.0f - std::exp(-1.0f / 220.5f)},
        {96000.0f, 0.0001f, 1.0f - std::exp(-1.0f / 9.6f)},
    };
    for (const Case& c : cases)
    {
        Ducker ducker;
        ducker.prepare(c.rate);
        ducker.setAttackTime(c.seconds);
        ducker.setReleaseTime(c.seconds);
        EXPECT_NEAR(ducker.getAttackCoefficient(), c.coefficient, 5e-6f) << c.seconds;
        EXPECT_NEAR(ducker.getReleaseCoefficient(), c.coefficient, 5e-6f) << c.seconds;
    }
}

TEST(Ducker, ConstructionDefaultsAndPrepareResetTheState)
{
    Ducker ducker;
    EXPECT_NEAR(ducker.getAttackCoefficient(), 1.0f - std::exp(-1.0f / 220.5f), 1e-7f);
    EXPECT_NEAR(ducker.getReleaseCoefficient(), 1.0f - std::exp(-1.0f / 882.0f), 1e-7f);
    EXPECT_EQ(ducker.processSample(0.0f), 1.0f);

    ducker.setThreshold(-30.0f);
    for (int n = 0; n < 100; ++n)
        ducker.processSample(0.5f);
    EXPECT_LT(ducker.processSample(0.5f), 1.0f);

    ducker.prepare(48000.0f);
    EXPECT_EQ(ducker.getState(), 0.0f);
    EXPECT_NEAR(ducker.getAttackCoefficient(), 1.0f - std::exp(-1.0f / 240.0f), 1e-7f);
}

TEST(Ducker, ReductionGrowsWithAttackAndShrinksWithRelease)
{
    Ducker ducker;
    ducker.setThreshold(-40.0f);
    ducker.setAttackTime(0.001f);
    ducker.setReleaseTime(0.1f);

    ducker.processSample(1.0f); // 40 dB over: target (-20)² = 400
    EXPECT_NEAR(ducker.getState(), ducker.getAttackCoefficient() * 400.0f, 1e-3f);

    const float state = ducker.getState();
    ducker.processSample(0.0f);
    EXPECT_NEAR(ducker.getState(), (1.0f - ducker.getReleaseCoefficient()) * state, 1e-4f);
}
