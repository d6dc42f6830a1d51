/*
 * Checks that the portable exp, log, sin and cos stay within a few units in the last place of the
 * standard library over swept ranges, and give exact results at 0, at 1 and in deep underflow.
 */
#include "room_generator/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace roommodel;

// Sweeps each function over the arguments the room model feeds it, against the platform's own.
TEST(PortableMath, ExpAndLogAgreeWithTheLibraryToAFewUnits)
{
    for (double x = -80.0; x <= 10.0; x += 0.0137)
        EXPECT_NEAR(portableExp(x), std::exp(x), 2.0e-15 * std::exp(x)) << x;

    // The log bound is relative to |log x| but never falls below an absolute 2e-15, because log x
    // nears zero around x = 1.
    for (double x = 1.0e-9; x <= 1.0e4; x *= 1.0173)
        EXPECT_NEAR(portableLog(x), std::log(x), 2.0e-15 * std::max(1.0, std::abs(std::log(x)))) << x;

    EXPECT_EQ(portableExp(0.0), 1.0);
    EXPECT_EQ(portableLog(1.0), 0.0);
    EXPECT_EQ(portableExp(-800.0), 0.0);
}

TEST(PortableMath, SineAndCosineAgreeWithTheLibraryToAFewUnits)
{
    for (double x = -20.0; x <= 20.0; x += 0.00731)
    {
        EXPECT_NEAR(portableSin(x), std::sin(x), 2.0e-15) << x;
        EXPECT_NEAR(portableCos(x), std::cos(x), 2.0e-15) << x;
    }

    EXPECT_EQ(portableSin(0.0), 0.0);
    EXPECT_EQ(portableCos(0.0), 1.0);
}
} // namespace
