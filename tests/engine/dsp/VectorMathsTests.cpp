#include "engine/dsp/AlignedStorage.h"
#include "engine/dsp/Float4.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

TEST(VectorMaths, TangentMatchesSinglePrecisionOverTheCrossoverRange)
{
    // π × 11990 / 44100 is the largest argument the crossover uses; above π/4 the
    // sine and cosine polynomials change places.
    const float largest = 3.1415927f * 11990.0f / 44100.0f;
    const float arguments[] = {largest, -largest, 0.0f, 0.001f, 0.3f, 0.7853982f, 1.2f, -1.5f};
    for (float x : arguments)
    {
        const float result = Float4::tan(Float4::broadcast(x)).lane(2);
        EXPECT_NEAR(result, std::tan(static_cast<double>(x)), 2e-7 * std::fabs(std::tan(x)) + 1e-9) << x;
    }
}

TEST(VectorMaths, SineAndCosineFollowTheQuadrantsAndReturnTheReducedArgument)
{
    for (float x = -12.0f; x <= 12.0f; x += 0.37f)
    {
        Float4 argument = Float4::make(x, -x, 0.5f * x, 0.0f);
        Float4 sine, cosine;
        Float4::sinCos(argument, sine, cosine);
        for (int k = 0; k < 3; ++k)
        {
            const double input = k == 0 ? x : k == 1 ? -x : 0.5f * x;
            EXPECT_NEAR(sine.lane(k), std::sin(input), 3e-7) << input;
            EXPECT_NEAR(cosine.lane(k), std::cos(input), 3e-7) << input;
        }
    }

    Float4 argument = Float4::broadcast(0.854f);
    Float4 sine, cosine;
    Float4::sinCos(argument, sine, cosine);
    EXPECT_NEAR(argument.lane(0), 0.854 - 2.0 * 0.78539816, 1e-6);
}

TEST(VectorMaths, LogarithmGivesNaNWithAllBitsForNonPositiveLanes)
{
    const Float4 result = Float4::log(Float4::make(1.0f, 2.7182817f, 0.0f, -1.0f));
    EXPECT_EQ(result.lane(0), 0.0f);
    EXPECT_NEAR(result.lane(1), 1.0f, 1e-7f);
    EXPECT_EQ(bitsOf(result.lane(2)), 0xffffffffu);
    EXPECT_EQ(bitsOf(result.lane(3)), 0xffffffffu);
}

TEST(VectorMaths, LogarithmMatchesSinglePrecisionAcrossExponents)
{
    for (float x : {1e-30f, 1e-5f, 0.3f, 0.70710677f, 0.70710683f, 1.5f, 100.0f, 3e20f})
        EXPECT_NEAR(Float4::log(Float4::broadcast(x)).lane(1), std::log(static_cast<double>(x)),
                    2e-7 * std::fabs(std::log(x)) + 1e-7)
            << x;
}

TEST(VectorMaths, DecibelsToGain)
{
    EXPECT_FLOAT_EQ(decibelsToGain(0.0f), 1.0f);
    EXPECT_NEAR(decibelsToGain(12.0f), 3.98107f, 1e-5f);
    EXPECT_NEAR(decibelsToGain(-6.0206f), 0.5f, 1e-5f);
    EXPECT_NEAR(decibelsToGain(-100.0f), 1e-5f, 1e-10f);
}

TEST(VectorMaths, ConstantVectorsAreFilledBeforeUse)
{
    const std::pair<const Float4*, float> constants[] = {
        {&float4Zero, 0.0f}, {&float4One, 1.0f},      {&float4Half, 0.5f},
        {&float4Two, 2.0f},  {&float4Pi, 3.1415927f}, {&float4SqrtHalf, 0.70710677f}};
    for (const auto& [vector, value] : constants)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(vector->lane(k), value);
}

TEST(VectorMaths, StorageIsSixteenByteAligned)
{
    for (std::size_t count : {1u, 3u, 4096u})
    {
        Float4* block = allocateFloat4Array(count);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
        block[count - 1] = Float4::one();
        freeAligned(block);
    }
    void* bytes = allocateAligned(40);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % 16, 0u);
    freeAligned(bytes);
    freeAligned(nullptr);
}
