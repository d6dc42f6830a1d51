#include "engine/dsp/Float4Ramp.h"
#include "engine/dsp/SmoothedFloat4.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

TEST(SmoothedFloat4, RampsLinearlyAndThenHoldsTheTarget)
{
    SmoothedFloat4 ramp(0.0f);
    ramp.setTargetValue(1.0f);
    for (int i = 1; i <= 256; ++i)
        EXPECT_NEAR(ramp.getNextValue(), static_cast<float>(i) / 256.0f, 1e-6f) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ramp.getNextValue(), 1.0f);
    EXPECT_FALSE(ramp.isRamping());

    ramp.setTargetValue(1.0f);
    EXPECT_FALSE(ramp.isRamping());
    EXPECT_EQ(ramp.getNextValue(), 1.0f);
}

TEST(SmoothedFloat4, NewTargetRestartsFromTheCurrentValueButSameTargetDoesNot)
{
    SmoothedFloat4 ramp(0.0f, 4);
    ramp.setTargetValue(4.0f);
    ramp.getNextValue();
    ramp.setTargetValue(4.0f); // unchanged: the running ramp continues
    EXPECT_EQ(ramp.getNextValue(), 2.0f);

    ramp.setTargetValue(-2.0f); // from 2 to -2 in four steps
    EXPECT_EQ(ramp.getNextValue(), 1.0f);
    EXPECT_EQ(ramp.getNextValue(), 0.0f);

    ramp.snapToTarget();
    EXPECT_FALSE(ramp.isRamping());
    EXPECT_EQ(ramp.getCurrentValue(), -2.0f);
    EXPECT_EQ(ramp.getNextValue(), -2.0f);
}

TEST(Float4Ramp, EveryTargetRestartsTheRampInEachLane)
{
    Float4Ramp ramp(Float4::zero(), 4);
    ramp.setTargetValue(Float4::make(4, 8, 0, -4));
    EXPECT_EQ(lanesOf(ramp.getNextValue()), (std::array<float, 4>{1, 2, 0, -1}));

    // The same target again: a fresh ramp over four steps from the current values.
    ramp.setTargetValue(Float4::make(4, 8, 0, -4));
    EXPECT_EQ(lanesOf(ramp.getNextValue()), (std::array<float, 4>{1.75f, 3.5f, 0, -1.75f}));
    for (int i = 0; i < 3; ++i)
        ramp.getNextValue();
    EXPECT_EQ(lanesOf(ramp.getNextValue()), (std::array<float, 4>{4, 8, 0, -4}));

    ramp.setTargetValue(Float4::one());
    ramp.snapToTarget();
    EXPECT_EQ(lanesOf(ramp.getCurrentValue()), (std::array<float, 4>{1, 1, 1, 1}));
}
