#include "engine/dsp/FractionalDelayLine.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/** Input n is n + 1 in every lane, so a reading tells which write it came from. */
Float4 inputAt(int n)
{
    return Float4::broadcast(static_cast<float>(n + 1));
}

/** Runs setDelay, read, write for count samples and returns the last reading. */
Float4 runLine(FractionalDelayLine& line, const Float4& delay, int count)
{
    Float4 output = Float4::zero();
    for (int n = 0; n < count; ++n)
    {
        line.setDelay(delay);
        output = line.read(inputAt(n));
        line.write(inputAt(n));
    }
    return output;
}
} // namespace

TEST(FractionalDelayLine, EachLaneInterpolatesAtItsOwnDelay)
{
    FractionalDelayLine line(0.0f);
    line.resize(16);
    const int last = 39; // the line has wrapped twice
    const Float4 y = runLine(line, Float4::make(2.25f, 0.0f, 0.5f, 7.0f), last + 1);

    const float current = last + 1.0f;
    EXPECT_FLOAT_EQ(y.lane(0), 0.75f * (current - 2) + 0.25f * (current - 3));
    EXPECT_FLOAT_EQ(y.lane(1), current);
    EXPECT_FLOAT_EQ(y.lane(2), 0.5f * current + 0.5f * (current - 1));
    EXPECT_FLOAT_EQ(y.lane(3), current - 7);
}

TEST(FractionalDelayLine, WholeDelaysReturnTheInputThatManyWritesAgo)
{
    for (int k : {1, 2, 9, 15})
    {
        FractionalDelayLine line(0.0f);
        line.resize(16);
        const Float4 y = runLine(line, Float4::broadcast(static_cast<float>(k)), 50);
        EXPECT_EQ(y.lane(0), 50.0f - static_cast<float>(k)) << k;
    }
}

TEST(FractionalDelayLine, MinimumDelayRaisesShorterDelays)
{
    FractionalDelayLine line(1.0f);
    line.resize(8);
    const Float4 y = runLine(line, Float4::make(0.0f, 0.5f, -3.0f, 1.5f), 5);
    EXPECT_EQ(lanesOf(line.getDelay()), (std::array<float, 4>{1, 1, 1, 1.5f}));
    EXPECT_EQ(lanesOf(y), (std::array<float, 4>{4, 4, 4, 3.5f}));
}

TEST(FractionalDelayLine, ResizeToTheSameCapacityClearsButKeepsTheDelay)
{
    FractionalDelayLine line(0.0f);
    line.resize(16);
    runLine(line, Float4::broadcast(3.0f), 10);

    line.resize(16);
    EXPECT_EQ(line.getWritePosition(), 0);
    EXPECT_EQ(line.getDelay().lane(0), 3.0f);
    line.setDelay(Float4::broadcast(3.0f));
    EXPECT_EQ(lanesOf(line.read(Float4::one())), (std::array<float, 4>{0, 0, 0, 0}));
}

TEST(FractionalDelayLine, ResizeBelowTheDelayLowersItToTheLastSlot)
{
    FractionalDelayLine line(0.0f);
    line.resize(100);
    line.setDelay(Float4::make(50.0f, 4.5f, 7.0f, 99.0f));
    line.resize(8);
    EXPECT_EQ(line.getCapacity(), 8);
    EXPECT_EQ(lanesOf(line.getDelay()), (std::array<float, 4>{7, 4.5f, 7, 7}));
}

TEST(FractionalDelayLine, DelaysBeyondTheStorageStayInsideIt)
{
    FractionalDelayLine line(0.0f);
    line.resize(8);
    const Float4 y = runLine(line, Float4::broadcast(1000.0f), 20);
    EXPECT_EQ(line.getDelay().lane(0), 7.0f);
    EXPECT_EQ(y.lane(0), 20.0f - 7.0f);
}

TEST(FractionalDelayLine, LineWithoutStorageSurvivesClearAndLaterResize)
{
    FractionalDelayLine line(1.0f);
    line.resize(0); // the same state an allocation failure leaves
    EXPECT_FALSE(line.hasStorage());
    EXPECT_EQ(line.getCapacity(), 0);
    line.clear();
    line.resize(0);

    line.resize(4);
    ASSERT_TRUE(line.hasStorage());
    EXPECT_EQ(runLine(line, Float4::broadcast(2.0f), 6).lane(0), 4.0f);
}
