#include "engine/dsp/CrossoverFilterBank.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

namespace
{
constexpr float rate = 44100.0f;
using Bands = std::array<float, 16>;

Bands processOne(CrossoverFilterBank& bank, float x)
{
    Float4 quads[4];
    bank.process(x, quads);
    Bands bands;
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 4; ++k)
            bands[4 * q + k] = quads[q].lane(k);
    return bands;
}

/** Peak magnitude of every band over the last half of a sine of the given frequency. */
Bands bandPeaksForSine(CrossoverFilterBank& bank, double frequency)
{
    const int length = static_cast<int>(rate);
    Bands peaks{};
    for (int n = 0; n < length; ++n)
    {
        const auto x = static_cast<float>(std::sin(2.0 * M_PI * frequency * n / rate));
        const Bands bands = processOne(bank, x);
        if (n >= length / 2)
            for (int b = 0; b < 16; ++b)
                peaks[b] = std::max(peaks[b], std::fabs(bands[b]));
    }
    return peaks;
}

class CrossoverTest : public ::testing::Test
{
protected:
    void SetUp() override { bank.prepare(rate); }
    CrossoverFilterBank bank;
};
} // namespace

TEST_F(CrossoverTest, DirectCurrentEndsUpInTheLowestBandOnly)
{
    Bands bands{};
    for (int n = 0; n < 2 * static_cast<int>(rate); ++n)
        bands = processOne(bank, 1.0f);

    // Single-precision coefficients of the 63 Hz low-passes leave a few tenths of a percent of DC error.
    EXPECT_NEAR(bands[0], 1.0f, 5e-3f);
    for (int b = 1; b < 16; ++b)
        EXPECT_NEAR(bands[b], 0.0f, 1e-4f) << "band " << b;
}

TEST_F(CrossoverTest, OneKilohertzSplitsBetweenBandsFourAndFiveAtAboutMinusSixDecibels)
{
    const Bands peaks = bandPeaksForSine(bank, 1000.0);
    // -6 dB at the 1000.11 Hz split, less the skirts of the 480.911, 1926.8 and
    // 3117.64 Hz splits that both bands also pass: 0.5 × 0.950 × 0.932 × 0.990.
    EXPECT_NEAR(peaks[4], 0.438f, 0.01f);
    EXPECT_NEAR(peaks[5], peaks[4], 0.01f * peaks[4]);
    for (int b = 0; b < 16; ++b)
    {
        if (b == 4 || b == 5)
            continue;
        EXPECT_LT(peaks[b], 0.25f * peaks[4]) << "band " << b;
    }
}

TEST_F(CrossoverTest, StereoProcessingMatchesTwoSeparateBanksExactly)
{
    CrossoverFilterBank left, right, separateLeft, separateRight;
    for (CrossoverFilterBank* b : {&left, &right, &separateLeft, &separateRight})
        b->prepare(48000.0f);

    for (int n = 0; n < 500; ++n)
    {
        const float xLeft = std::sin(0.05f * static_cast<float>(n));
        const float xRight = n % 7 == 0 ? 1.0f : -0.25f;
        Float4 bandsLeft[4], bandsRight[4], expectedLeft[4], expectedRight[4];
        CrossoverFilterBank::processStereo(left, right, xLeft, xRight, bandsLeft, bandsRight);
        separateLeft.process(xLeft, expectedLeft);
        separateRight.process(xRight, expectedRight);
        for (int q = 0; q < 4; ++q)
        {
            ASSERT_EQ(lanesOf(bandsLeft[q]), lanesOf(expectedLeft[q])) << n;
            ASSERT_EQ(lanesOf(bandsRight[q]), lanesOf(expectedRight[q])) << n;
        }
    }
}

TEST_F(CrossoverTest, ClearSilencesEveryBand)
{
    for (int n = 0; n < 100; ++n)
        processOne(bank, n % 2 == 0 ? 1.0f : -0.3f);
    bank.clear();
    for (int n = 0; n < 3; ++n)
        for (float band : processOne(bank, 0.0f))
            EXPECT_EQ(band, 0.0f);
}

TEST_F(CrossoverTest, SectionsAreBilinearButterworthAndAllPassFilters)
{
    // The last pair splits at 9008.31 Hz (lanes 0, 1) and 11990 Hz (lanes 2, 3).
    const CrossoverSection& top = bank.getCrossoverSection(15);
    const CrossoverSection& twin = bank.getCrossoverSection(14);
    for (int lane = 0; lane < 4; ++lane)
    {
        const double frequency = lane < 2 ? 9008.31 : 11990.0;
        const double t = std::tan(M_PI * frequency / rate);
        const double k = lane % 2 == 0 ? 1.0 / t : t;
        const double n = 1.0 / (std::sqrt(2.0) * k + 1.0 + k * k);
        const double sign = lane % 2 == 0 ? 1.0 : -1.0;
        EXPECT_NEAR(top.a0.lane(lane), n, 1e-6 * n);
        EXPECT_NEAR(top.a1.lane(lane), 2.0 * sign * n, 1e-6 * n);
        EXPECT_NEAR(top.b1.lane(lane), 2.0 * sign * (1.0 - k * k) * n, 1e-5);
        EXPECT_NEAR(top.b2.lane(lane), (1.0 - std::sqrt(2.0) * k + k * k) * n, 1e-5);
        EXPECT_EQ(top.b1.lane(lane), twin.b1.lane(lane));
    }

    // An all-pass passes every frequency at unit gain.
    const CrossoverSection& allPass = bank.getAllPassSection(2);
    for (int lane = 0; lane < 4; ++lane)
    {
        const double w = 2.0 * M_PI * 3000.0 / rate;
        const double a0 = allPass.a0.lane(lane), a1 = allPass.a1.lane(lane), a2 = allPass.a2.lane(lane);
        const double b1 = allPass.b1.lane(lane), b2 = allPass.b2.lane(lane);
        const double numeratorRe = a0 + a1 * std::cos(w) + a2 * std::cos(2 * w);
        const double numeratorIm = -a1 * std::sin(w) - a2 * std::sin(2 * w);
        const double denominatorRe = 1.0 + b1 * std::cos(w) + b2 * std::cos(2 * w);
        const double denominatorIm = -b1 * std::sin(w) - b2 * std::sin(2 * w);
        EXPECT_NEAR(std::hypot(numeratorRe, numeratorIm) / std::hypot(denominatorRe, denominatorIm), 1.0,
                    1e-5);
    }
}
