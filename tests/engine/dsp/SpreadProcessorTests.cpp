#include "engine/dsp/SpreadProcessor.h"

#include "Float4Lanes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
constexpr float rate = 44100.0f;
// Both sides of a band leave the mid/side stage at 2 × 0.707² of their level.
constexpr float sideFactor = 0.999698f;

/** Deterministic test signal in [-1, 1). */
float noiseAt(int n)
{
    return static_cast<float>((n * 7919 + 13) % 2003) / 1001.5f - 1.0f;
}

/** The bands a fresh crossover bank gives for a signal, sample by sample. */
std::vector<std::array<float, 16>> referenceBands(const std::vector<float>& signal)
{
    CrossoverFilterBank bank;
    bank.prepare(rate);
    std::vector<std::array<float, 16>> history;
    for (float x : signal)
    {
        Float4 quads[4];
        bank.process(x, quads);
        std::array<float, 16> bands;
        for (int b = 0; b < 16; ++b)
            bands[b] = quads[b / 4].lane(b % 4);
        history.push_back(bands);
    }
    return history;
}

SpreadControls neutralControls()
{
    SpreadControls controls;
    for (int b = 0; b < SpreadControls::bandCount; ++b)
        controls.delaySide[b] = controls.levelSide[b] = controls.gainSide[b] = 0.5f;
    return controls;
}

struct BandTargets
{
    float leftDelay, rightDelay, leftLevel, rightLevel, gain;
};

class SpreadTest : public ::testing::Test
{
protected:
    void applyType(int type, float mix)
    {
        spread.mix = mix;
        spread.setType(type);
    }

    void applyControls(const SpreadControls& controls, float mix)
    {
        spread.controls = controls;
        spread.mix = mix;
        spread.updateControls();
        spread.reset();
    }

    BandTargets targetsOf(int band) const
    {
        const SpreadProcessor::BandQuad& quad = spread.getQuad(band / 4);
        const int lane = band % 4;
        return {quad.leftDelayControl.getTargetValue().lane(lane),
                quad.rightDelayControl.getTargetValue().lane(lane),
                quad.leftLevel.getTargetValue().lane(lane), quad.rightLevel.getTargetValue().lane(lane),
                quad.gain.getTargetValue().lane(lane)};
    }

    void expectTargets(int band, const BandTargets& expected) const
    {
        const BandTargets actual = targetsOf(band);
        const std::pair<float, float> fields[] = {{actual.leftDelay, expected.leftDelay},
                                                  {actual.rightDelay, expected.rightDelay},
                                                  {actual.leftLevel, expected.leftLevel},
                                                  {actual.rightLevel, expected.rightLevel},
                                                  {actual.gain, expected.gain}};
        const char* names[] = {"left delay", "right delay", "left level", "right level", "gain"};
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(fields[i].first, fields[i].second, 1e-6f * std::fabs(fields[i].second) + 1e-12f)
                << names[i] << " of band " << band;
    }

    /** Runs a stereo signal through the Spread and returns its left and right output. */
    std::pair<std::vector<float>, std::vector<float>> run(const std::vector<float>& left,
                                                          const std::vector<float>& right)
    {
        std::vector<float> outLeft, outRight;
        for (std::size_t n = 0; n < left.size(); ++n)
        {
            Float4 sample = Float4::make(left[n], right[n], 0.0f, 0.0f);
            spread.processSample(sample);
            outLeft.push_back(sample.lane(0));
            outRight.push_back(sample.lane(1));
        }
        return {outLeft, outRight};
    }

    SpreadProcessor spread;
};
} // namespace

TEST_F(SpreadTest, MixZeroDelaysEveryBandOneSampleAtUnitLevelWhateverTheType)
{
    std::vector<float> left, right;
    for (int n = 0; n < 2000; ++n)
    {
        left.push_back(noiseAt(n));
        right.push_back(noiseAt(n + 500) * 0.5f);
    }
    const auto bandsLeft = referenceBands(left);
    const auto bandsRight = referenceBands(right);

    for (int type = 0; type < spreadTypeCount; ++type)
    {
        spread.leftBank.clear();
        spread.rightBank.clear();
        applyType(type, 0.0f);
        const auto [outLeft, outRight] = run(left, right);

        EXPECT_NEAR(outLeft[0], 0.0f, 1e-7f);
        for (std::size_t n = 1; n < left.size(); ++n)
        {
            float sumLeft = 0.0f, sumRight = 0.0f;
            for (int b = 0; b < 16; ++b)
            {
                sumLeft += bandsLeft[n - 1][b];
                sumRight += bandsRight[n - 1][b];
            }
            ASSERT_NEAR(outLeft[n], sideFactor * sumLeft, 2e-5f) << "type " << type << " sample " << n;
            ASSERT_NEAR(outRight[n], sideFactor * sumRight, 2e-5f) << "type " << type << " sample " << n;
        }
    }
}

TEST_F(SpreadTest, FullMixTypeAMovesBandFiveToTheRightTenDecibelsLouder)
{
    applyType(0, 1.0f);
    expectTargets(5, {1.000001f, 0.000001f, 0.0f, 1.0f, 3.16227766f});

    Float4 sample = Float4::zero();
    spread.processSample(sample);
    EXPECT_NEAR(spread.getQuad(1).leftLine.getDelay().lane(1), 1764.0f, 0.01f);
    EXPECT_EQ(spread.getQuad(1).rightLine.getDelay().lane(1), 1.0f);
}

TEST_F(SpreadTest, DelayedSideOfABandArrivesFortyMillisecondsLate)
{
    SpreadControls controls = neutralControls();
    controls.delaySide[2] = 1.0f; // left side of band 2 delayed, everything else neutral
    applyControls(controls, 1.0f);

    std::vector<float> impulse(2500, 0.0f);
    impulse[0] = 1.0f;
    const auto bands = referenceBands(impulse);
    const auto [outLeft, outRight] = run(impulse, std::vector<float>(impulse.size(), 0.0f));

    const float delay = spread.getQuad(0).leftLine.getDelay().lane(2);
    ASSERT_NEAR(delay, 1764.0f, 0.01f);
    const int whole = static_cast<int>(delay);
    const float fraction = delay - static_cast<float>(whole);
    auto bandAt = [&bands](int n, int b) { return n >= 0 ? bands[static_cast<std::size_t>(n)][b] : 0.0f; };

    for (int n = 1; n < static_cast<int>(impulse.size()); ++n)
    {
        float expected = (1.0f - fraction) * bandAt(n - whole, 2) + fraction * bandAt(n - whole - 1, 2);
        for (int b = 0; b < 16; ++b)
            if (b != 2)
                expected += bandAt(n - 1, b);
        ASSERT_NEAR(outLeft[n], sideFactor * expected, 2e-5f) << n;
        ASSERT_EQ(outRight[n], 0.0f) << n;
    }
}

TEST_F(SpreadTest, SilentBandsAndBoostedBandsFollowTheGainSide)
{
    applyType(1, 1.0f);
    for (int b = 0; b < 16; ++b)
        EXPECT_FLOAT_EQ(targetsOf(b).gain, (b < 2 || b > 11) ? 0.0f : 3.16227766f) << "band " << b;

    // Direct current lives in band 0 only: silent under "Type B", untouched under "Type A".
    const std::vector<float> ones(2 * static_cast<int>(rate), 1.0f);
    EXPECT_NEAR(run(ones, ones).first.back(), 0.0f, 1e-4f);
    applyType(0, 1.0f);
    const auto [left, right] = run(ones, ones);
    // Band 0's low-passes pass DC within a few tenths of a percent.
    EXPECT_NEAR(left.back(), sideFactor, 5e-3f);
    EXPECT_NEAR(right.back(), sideFactor, 5e-3f);
}

TEST_F(SpreadTest, DefaultMixGivesPartialDelaysLevelsAndGains)
{
    applyType(1, 0.25f);
    // "Type B" band 0: right side delayed, left side turned down, band cut; band 2 boosted.
    expectTargets(0, {0.000001f, 0.250001f, 0.75f, 1.0f, 0.5625f});
    expectTargets(2, {0.000001f, 0.250001f, 0.75f, 1.0f, 1.54056942f});

    Float4 sample = Float4::zero();
    spread.processSample(sample);
    EXPECT_NEAR(spread.getQuad(0).rightLine.getDelay().lane(0), 6.9f, 0.05f);
}

TEST_F(SpreadTest, UpdateControlsRampsDelaysOverATenthOfASecondAndLevelsOver256Samples)
{
    EXPECT_EQ(spread.getDelayRampLength(), 4410);
    applyType(0, 0.0f);
    spread.mix = 1.0f;
    spread.updateControls();

    for (int n = 0; n < 256; ++n)
    {
        Float4 sample = Float4::zero();
        spread.processSample(sample);
    }
    const SpreadProcessor::BandQuad& quad = spread.getQuad(1);
    EXPECT_EQ(quad.leftLevel.getCurrentValue().lane(1), 0.0f);
    const float expectedControl = 0.000001f + 256.0f * (1.0f / 4410.0f);
    EXPECT_NEAR(quad.leftDelayControl.getCurrentValue().lane(1), expectedControl, 1e-5f);
}

TEST_F(SpreadTest, PrepareAdoptsOnlyRatesAboveThirtyKilohertz)
{
    spread.prepare(48000.0f);
    EXPECT_EQ(spread.getSampleRate(), 48000.0f);
    EXPECT_EQ(spread.getDelayRampLength(), 4800);
    spread.prepare(22050.0f);
    EXPECT_EQ(spread.getSampleRate(), 48000.0f);
    EXPECT_EQ(spread.getDelayRampLength(), 4800);
}

TEST_F(SpreadTest, FirstTypeAfterConstructionActsAsFullMixAndClearsTheLines)
{
    Float4 sample = Float4::make(0.3f, 0.1f, 7.0f, -8.0f);
    spread.processSample(sample);
    EXPECT_EQ(sample.lane(2), 7.0f);
    EXPECT_EQ(sample.lane(3), -8.0f);

    spread.setType(0); // the stored mix is still 1.0
    EXPECT_EQ(targetsOf(5).leftLevel, 0.0f);
    const SpreadProcessor::BandQuad& quad = spread.getQuad(1);
    EXPECT_EQ(quad.leftLevel.getCurrentValue().lane(1), 0.0f); // jumped, not ramped
    EXPECT_EQ(quad.leftLine.getWritePosition(), 0);
}
