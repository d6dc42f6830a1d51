#include "engine/dsp/Float4.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using Lanes = std::array<float, 4>;

namespace
{
const Float4 a = Float4::make(1.5f, -2.25f, 3.0f, -0.0f);
const Float4 b = Float4::make(0.5f, 4.0f, -3.0f, 2.0f);

struct LaneWiseCase
{
    const char* name;
    std::function<Float4()> vector;
    std::function<float(float, float)> scalar;
};
} // namespace

TEST(Float4, BinaryOperationsMatchSinglePrecisionPerLane)
{
    const LaneWiseCase cases[] = {
        {"+", [] { return a + b; }, [](float x, float y) { return x + y; }},
        {"-", [] { return a - b; }, [](float x, float y) { return x - y; }},
        {"*", [] { return a * b; }, [](float x, float y) { return x * y; }},
        {"/", [] { return a / b; }, [](float x, float y) { return x / y; }},
        {"+=",
         []
         {
             Float4 x = a;
             x += b;
             return x;
         },
         [](float x, float y) { return x + y; }},
        {"*=",
         []
         {
             Float4 x = a;
             x *= b;
             return x;
         },
         [](float x, float y) { return x * y; }},
        {"/ s", [] { return a / 3.0f; }, [](float x, float) { return x / 3.0f; }},
        {"* s", [] { return a * 0.1f; }, [](float x, float) { return x * 0.1f; }},
        {"- s", [] { return a - 0.7f; }, [](float x, float) { return x - 0.7f; }},
        {"halfOf", [] { return Float4::halfOf(a); }, [](float x, float) { return 0.5f * x; }},
        {"min", [] { return Float4::min(a, b); }, [](float x, float y) { return x < y ? x : y; }},
        {"max", [] { return Float4::max(a, b); }, [](float x, float y) { return x > y ? x : y; }},
        {"truncate", [] { return Float4::truncate(a * 1.3f); },
         [](float x, float) { return static_cast<float>(static_cast<int>(x * 1.3f)); }},
    };

    const Lanes left = lanesOf(a);
    const Lanes right = lanesOf(b);
    for (const LaneWiseCase& c : cases)
    {
        const Lanes result = lanesOf(c.vector());
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(bitsOf(result[k]), bitsOf(c.scalar(left[k], right[k]))) << c.name << " lane " << k;
    }
}

TEST(Float4, ConstructorsFillTheRightLanes)
{
    EXPECT_EQ(lanesOf(Float4::zero()), (Lanes{0, 0, 0, 0}));
    EXPECT_EQ(lanesOf(Float4::one()), (Lanes{1, 1, 1, 1}));
    EXPECT_EQ(lanesOf(Float4::broadcast(-3.5f)), (Lanes{-3.5f, -3.5f, -3.5f, -3.5f}));
    EXPECT_EQ(lanesOf(Float4::make(1, 2, 3, 4)), (Lanes{1, 2, 3, 4}));
}

TEST(Float4, MultiplyAddRoundsTwice)
{
    // (1 + 2^-12)² needs 2^-24 that a float product drops; a fused operation would keep it.
    const float x = 1.0f + std::ldexp(1.0f, -12);
    const float product = 1.0f + std::ldexp(1.0f, -11);
    const Float4 result =
        Float4::multiplyAdd(Float4::broadcast(x), Float4::broadcast(x), Float4::broadcast(-product));
    EXPECT_EQ(lanesOf(result), (Lanes{0, 0, 0, 0}));
}

TEST(Float4, AllZeroCountsNegativeZeroButNotNaN)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Float4::allZero(Float4::make(0.0f, -0.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(Float4::allZero(Float4::make(0.0f, 0.0f, 0.0f, nan)));
    EXPECT_FALSE(Float4::allZero(Float4::make(0.0f, std::numeric_limits<float>::denorm_min(), 0.0f, 0.0f)));
}

TEST(Float4, GatherReadsEachLaneFromItsOwnSlot)
{
    alignas(16) Float4 array[6];
    for (int i = 0; i < 6; ++i)
    {
        const auto base = 10.0f * static_cast<float>(i);
        array[i] = Float4::make(base, base + 1, base + 2, base + 3);
    }

    EXPECT_EQ(lanesOf(Float4::gather(array, Float4::make(0.0f, 5.0f, 5.0f, 2.0f))), (Lanes{0, 51, 52, 23}));
    // Fractional indices are truncated.
    EXPECT_EQ(lanesOf(Float4::gather(array, Float4::make(1.99f, 0.5f, 3.0f, 4.7f))), (Lanes{10, 1, 32, 43}));
}

TEST(Float4, ShufflesMoveLanes)
{
    const Float4 x = Float4::make(1, 2, 3, 4);
    EXPECT_EQ(lanesOf(Float4::duplicateLow(x)), (Lanes{1, 1, 2, 2}));
    EXPECT_EQ(lanesOf(Float4::duplicateHigh(x)), (Lanes{3, 3, 4, 4}));
    EXPECT_EQ(lanesOf(Float4::rotate(x)), (Lanes{2, 3, 4, 1}));
    EXPECT_EQ(lanesOf(Float4::shuffle<3, 0, 1, 1>(x, Float4::make(5, 6, 7, 8))), (Lanes{4, 1, 6, 6}));
}

TEST(Float4, SelectionsReplaceOnlyTheLanesWhoseConditionHolds)
{
    const Float4 replacement = Float4::broadcast(9.0f);

    Float4 x = Float4::make(1, 2, 3, 4);
    Float4::selectIfNegative(x, Float4::make(-1.0f, -0.0f, 0.0f, -1e-30f), replacement);
    EXPECT_EQ(lanesOf(x), (Lanes{9, 2, 3, 9}));

    x = Float4::make(1, 2, 3, 4);
    Float4::selectIfLess(x, Float4::make(1, 2, 3, 4), Float4::make(2, 2, 1, 5), replacement);
    EXPECT_EQ(lanesOf(x), (Lanes{9, 2, 3, 9}));

    x = Float4::make(1, 2, 3, 4);
    Float4::selectIfLessOrEqual(x, Float4::make(1, 2, 3, 4), Float4::make(2, 2, 1, 3), replacement);
    EXPECT_EQ(lanesOf(x), (Lanes{9, 9, 3, 4}));

    x = Float4::make(-5, 0.5f, 3, 7);
    Float4::clamp(x, Float4::zero(), Float4::broadcast(4.0f));
    EXPECT_EQ(lanesOf(x), (Lanes{0, 0.5f, 3, 4}));
}

TEST(Float4, WrapsMoveValuesByOnePeriod)
{
    const Float4 period = Float4::broadcast(8.0f);

    Float4 x = Float4::make(-1.0f, 0.0f, -8.0f, 7.5f);
    Float4::wrapBelowZero(x, period);
    EXPECT_EQ(lanesOf(x), (Lanes{7, 0, 0, 7.5f}));

    x = Float4::make(8.0f, 7.999f, 12.0f, 0.0f);
    Float4::wrapAtPeriod(x, period);
    EXPECT_EQ(lanesOf(x), (Lanes{0, 7.999f, 4, 0}));
}

TEST(Float4, HorizontalSumAddsPairsFirst)
{
    // Sequential summation would give 1; pairwise, 1e8 swallows both ones.
    EXPECT_EQ(Float4::horizontalSum(Float4::make(1e8f, 1.0f, -1e8f, 1.0f)), 0.0f);
    EXPECT_EQ(Float4::horizontalSum(Float4::make(1, 2, 3, 4)), 10.0f);

    const Float4 sums =
        Float4::horizontalSums(Float4::make(1e8f, 1.0f, -1e8f, 1.0f), Float4::make(1, 2, 3, 4));
    EXPECT_EQ(lanesOf(sums), (Lanes{0, 10, 0, 10}));
}
