#include "gui/GuiTestSupport.h"

#include "gui/OrvoMeter.h"
#include "gui/OrvoPalette.h"

#include <cmath>

namespace
{
const juce::Colour low(OrvoPalette::litLow);
const juce::Colour middle(OrvoPalette::litMiddle);
const juce::Colour high(OrvoPalette::litHigh);
const juce::Colour off(OrvoPalette::unlitSegment);

// The editor's level meter: 8 x 250 pixels, 25 segments.
struct LevelMeter
{
    explicit LevelMeter(int segments = 25)
    {
        meter.setBounds(0, 0, 8, 250);
        meter.setSegments(segments);
    }

    // The colour in the middle of segment i's square, from the rendered meter.
    juce::Colour segmentPixel(const juce::Image& image, int segment) const
    {
        const auto spacing = 242.5f / float(meter.getSegmentCount() - 1);
        const auto top = 250.0f - float(segment) * spacing - 7.5f;
        return image.getPixelAt(3, int(top + 3.75f));
    }

    // Rendered colour of every segment, bottom first: 'L', 'M', 'H' lit; '.' unlit; '?' other.
    std::string rendered()
    {
        const auto image = renderComponent(meter);
        std::string codes;

        for (int i = 0; i < meter.getSegmentCount(); ++i)
        {
            const auto pixel = segmentPixel(image, i);
            codes += coloursMatch(pixel, low, 3)      ? 'L'
                     : coloursMatch(pixel, middle, 3) ? 'M'
                     : coloursMatch(pixel, high, 3)   ? 'H'
                     : coloursMatch(pixel, off, 6)    ? '.'
                                                      : '?';
        }

        return codes;
    }

    OrvoMeter meter;
};

// The editor's ducker meter: 131 x 21 pixels, 23 segments.
struct DuckerMeter
{
    DuckerMeter()
    {
        meter.setBounds(0, 0, 131, 21);
        meter.setSegments(23);
    }

    // Paints once (a paint advances the glide) and reads the segments left to right: '#' lit,
    // '.' unlit, '?' other.
    std::string paintOnce()
    {
        const auto image = renderComponent(meter);
        const auto spacing = (131.0f - 3.5f) / 22;
        std::string codes;

        for (int i = 0; i < 23; ++i)
        {
            const auto pixel = image.getPixelAt(int(float(i) * spacing + 1.75f), 10);
            codes += coloursMatch(pixel, juce::Colour(0xffffc3bf), 3) ? '#'
                     : coloursMatch(pixel, off, 6)                    ? '.'
                                                                      : '?';
        }

        return codes;
    }

    OrvoCompressorMeter meter;
};
} // namespace

TEST(OrvoMeter, ThresholdsCrowdTowardsTheTop)
{
    LevelMeter level;
    const auto& meter = level.meter;

    EXPECT_FLOAT_EQ(meter.getThreshold(0), -100.0f);
    EXPECT_NEAR(meter.getThreshold(1), -79.0f, 1e-4f);
    EXPECT_NEAR(meter.getThreshold(2), -70.30f, 0.01f);
    EXPECT_NEAR(meter.getThreshold(17), -13.41f, 0.01f);
    EXPECT_NEAR(meter.getThreshold(18), -10.91f, 0.01f);
    EXPECT_NEAR(meter.getThreshold(21), -3.77f, 0.01f);
    EXPECT_NEAR(meter.getThreshold(22), -1.50f, 0.01f);
    EXPECT_NEAR(meter.getThreshold(24), 2.88f, 0.01f);
}

TEST(OrvoMeter, FullScaleLightsEverySegmentInItsBand)
{
    LevelMeter level;
    level.meter.setLevel(6.0f);

    EXPECT_EQ(level.rendered(), std::string(18, 'L') + "MMMM" + "HHH");
}

TEST(OrvoMeter, SegmentsLightMoreThanTwoDecibelsBelowTheLevel)
{
    const std::pair<float, std::string> cases[] = {
        {-12.0f, std::string(17, 'L') + std::string(8, '.')},
        {-98.0f, std::string(25, '.')},
        {-97.9f, "L" + std::string(24, '.')},
        {-100.0f, std::string(25, '.')},
        {0.0f, std::string(18, 'L') + "MMMM" + "..."},
    };

    for (const auto& [decibels, expected] : cases)
    {
        LevelMeter level;
        level.meter.setLevel(decibels);
        EXPECT_EQ(level.rendered(), expected) << decibels << " dB";
    }
}

TEST(OrvoMeter, SquaresSitAtTheirPitchFromBottomToTop)
{
    LevelMeter level;
    level.meter.setLevel(6.0f);
    const auto image = renderComponent(level.meter);

    EXPECT_EQ(boundsOfColour(image, high, 3).getY(), 0) << "the top square at the top";
    EXPECT_EQ(boundsOfColour(image, low, 3).getBottom(), 250) << "the bottom square at the bottom";
    EXPECT_TRUE(colourIs(image, 6, 249, low));
    EXPECT_EQ(image.getPixelAt(3, 241).getAlpha(), 0) << "a gap between squares";
}

TEST(OrvoMeter, JumpsUpAtOnceAndFallsOneDecibelPerTick)
{
    LevelMeter level;

    level.meter.setLevel(0.0f);
    EXPECT_EQ(level.meter.getLevel(), 0.0f);

    for (int tick = 1; tick <= 100; ++tick)
    {
        level.meter.setLevel(-100.0f);
        EXPECT_EQ(level.meter.getLevel(), -float(tick));
    }

    level.meter.setLevel(-100.0f);
    EXPECT_EQ(level.meter.getLevel(), -100.0f);
    EXPECT_EQ(level.rendered(), std::string(25, '.'));

    level.meter.setLevel(-20.0f);
    EXPECT_EQ(level.meter.getLevel(), -20.0f);
}

TEST(OrvoMeter, DimmedMeterDrawsAtThirtyPercentAndKeepsUpdating)
{
    LevelMeter level;
    level.meter.dimmed = true;
    level.meter.setLevel(6.0f);

    const auto image = renderComponent(level.meter);

    EXPECT_NEAR(image.getPixelAt(3, 246).getAlpha(), 0.3 * 255, 3);
    EXPECT_EQ(level.meter.getLevel(), 6.0f);
}

TEST(OrvoMeter, WithoutSegmentsDrawsNothingAndOneSegmentSitsAtTheBottom)
{
    OrvoMeter meter;
    meter.setBounds(0, 0, 8, 250);
    meter.setLevel(6.0f);
    EXPECT_EQ(countColour(renderComponent(meter), juce::Colours::transparentBlack, 0), 8 * 250);

    meter.setSegments(1);
    EXPECT_EQ(boundsOfColour(renderComponent(meter), low, 3), juce::Rectangle<int>(0, 243, 7, 7));
}

TEST(OrvoCompressorMeter, GainLightsSegmentsFromTheRight)
{
    const std::pair<float, std::string> cases[] = {
        {1.0f, std::string(23, '.')},        {0.5f, std::string(11, '.') + std::string(12, '#')},
        {0.0f, std::string(23, '#')},        {-2.0f, std::string(23, '#')},
        {0.96f, std::string(22, '.') + "#"},
    };

    for (const auto& [gain, expected] : cases)
    {
        DuckerMeter ducker;
        ducker.meter.glideSteps = 0;
        ducker.meter.setGain(gain);
        EXPECT_EQ(ducker.paintOnce(), expected) << gain;
    }
}

TEST(OrvoCompressorMeter, GlidesToANewGainOverFourPaints)
{
    DuckerMeter ducker;

    ducker.meter.setGain(0.6f);
    EXPECT_EQ(ducker.meter.getShownGain(), 1.0f) << "setting a gain repaints nothing";

    const float expected[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.6f};

    for (const auto gain : expected)
    {
        ducker.paintOnce();
        EXPECT_NEAR(ducker.meter.getShownGain(), gain, 1e-5f);
    }

    EXPECT_EQ(ducker.paintOnce(), std::string(13, '.') + std::string(10, '#'));
}

TEST(OrvoCompressorMeter, NewTargetMidGlideStartsAgainFromTheDisplay)
{
    DuckerMeter ducker;
    ducker.meter.setGain(0.6f);
    ducker.paintOnce();
    ducker.paintOnce(); // shows 0.8

    ducker.meter.setGain(0.0f);
    ducker.paintOnce();

    EXPECT_NEAR(ducker.meter.getShownGain(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(ducker.meter.getTargetGain(), 0.0f);
}

TEST(OrvoCompressorMeter, TheSameGainAgainDoesNotRestartTheGlide)
{
    DuckerMeter ducker;
    ducker.meter.setGain(0.2f);
    ducker.paintOnce();
    ducker.paintOnce(); // 0.6

    ducker.meter.setGain(0.2f);
    ducker.meter.setGain(0.2f);
    ducker.paintOnce();
    ducker.paintOnce();

    EXPECT_NEAR(ducker.meter.getShownGain(), 0.2f, 1e-5f);
}

TEST(OrvoCompressorMeter, GainsOutsideZeroToOneAreLimited)
{
    DuckerMeter ducker;
    ducker.meter.setGain(1.7f);
    EXPECT_EQ(ducker.meter.getTargetGain(), 1.0f);

    ducker.meter.setGain(-0.3f);
    EXPECT_EQ(ducker.meter.getTargetGain(), 0.0f);
}

TEST(OrvoCompressorMeter, DimmedDuckerMeterDrawsAtThirtyPercent)
{
    DuckerMeter ducker;
    ducker.meter.dimmed = true;

    const auto image = renderComponent(ducker.meter);

    EXPECT_NEAR(image.getPixelAt(1, 10).getAlpha(), 0.3 * 0x4d, 3);
}

TEST(OrvoCompressorMeter, SquaresAreCentredVertically)
{
    DuckerMeter ducker;
    ducker.meter.glideSteps = 0;
    ducker.meter.setGain(0.0f);

    const auto lit = boundsOfColour(renderComponent(ducker.meter), juce::Colour(0xffffc3bf), 3);

    EXPECT_EQ(lit.getY(), 9);
    EXPECT_EQ(lit.getBottom(), 12);
    EXPECT_EQ(lit.getX(), 0);
    EXPECT_EQ(lit.getRight(), 131);
}
