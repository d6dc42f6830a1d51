/*
 * Tests for the text shown for parameter values and for the formatting helpers behind it. A
 * parameterised table runs OrvoAudioProcessorEditor::formatParameterValue over each parameter at
 * its ends, at its default and at the values where its text changes form. Defaults are derived
 * from parameterDescriptors as a host would see them. Separate tests cover formatPercent,
 * formatFrequency and the meter's decibel conversion at their boundaries.
 */
#include "engine/ParameterTable.h"
#include "gui/OrvoAudioProcessorEditor.h"
#include "gui/ParameterValueText.h"

#include <gtest/gtest.h>

namespace
{
// The normalised default a host sees for a parameter.
float normalisedDefault(int index)
{
    // The index goes straight into parameterDescriptors, so it must name a real parameter. The
    // converted default is clamped to the 0 to 1 range.
    const auto& descriptor = parameterDescriptors[static_cast<size_t>(index)];
    return juce::jlimit(0.0f, 1.0f, descriptor.convertTo0to1(descriptor.defaultAsFloat()));
}

// The value is negative, so no real normalised value can be mistaken for a request to use the
// default.
constexpr float useDefault = -1.0f;

struct ValueTextCase
{
    int index;
    float normalised;
    const char* expected;
};

// GoogleTest uses this PrintTo overload to describe a failing case by parameter and value.
void PrintTo(const ValueTextCase& c, std::ostream* out)
{
    *out << "parameter " << c.index << " at " << c.normalised;
}
} // namespace

class ParameterValueTextTable : public ::testing::TestWithParam<ValueTextCase>
{
};

TEST_P(ParameterValueTextTable, ReadsInTheParametersUnit)
{
    const auto& c = GetParam();
    // Cases marked with the sentinel are replaced by the parameter's normalised default before
    // formatting.
    const auto v = c.normalised == useDefault ? normalisedDefault(c.index) : c.normalised;

    EXPECT_EQ(OrvoAudioProcessorEditor::formatParameterValue(c.index, v), juce::String(c.expected));
}

// Every parameter at its minimum, default and maximum, and the values where its text changes form.
INSTANTIATE_TEST_SUITE_P(
    AllParameters, ParameterValueTextTable,
    ::testing::Values(
        // Input Gain, dB -24 to 24; a tiny negative gain keeps its sign.
        ValueTextCase{0, 0.0f, "-24.0 dB"}, ValueTextCase{0, useDefault, "0.0 dB"},
        ValueTextCase{0, 1.0f, "24.0 dB"}, ValueTextCase{0, 0.4999f, "-0.0 dB"},
        // High Cut and Low Cut show their control position as a percentage.
        ValueTextCase{1, 0.0f, "0.00%"}, ValueTextCase{1, useDefault, "100%"}, ValueTextCase{1, 1.0f, "100%"},
        ValueTextCase{1, 0.5f, "50%"}, ValueTextCase{1, 0.999f, "99%"}, ValueTextCase{2, 0.0f, "0.00%"},
        ValueTextCase{2, useDefault, "0.00%"}, ValueTextCase{2, 1.0f, "100%"},
        ValueTextCase{2, 0.05f, "5.0%"}, ValueTextCase{2, 0.25f, "25%"}, ValueTextCase{2, 0.0999f, "10.0%"},
        ValueTextCase{2, 0.1f, "10%"}, ValueTextCase{2, 0.005f, "0.50%"},
        // Room, the choices and the switches: plain numbers of their real value.
        ValueTextCase{3, 0.0f, "0"}, ValueTextCase{3, useDefault, "0"}, ValueTextCase{3, 1.0f / 9, "1"},
        ValueTextCase{3, 1.0f, "9"}, ValueTextCase{3, 0.5f, "4.5"}, ValueTextCase{4, 0.0f, "0"},
        ValueTextCase{4, useDefault, "0"}, ValueTextCase{4, 1.0f, "1"}, ValueTextCase{5, 0.0f, "0"},
        ValueTextCase{5, useDefault, "0"}, ValueTextCase{5, 0.5f, "1"}, ValueTextCase{5, 1.0f, "2"},
        ValueTextCase{7, 0.0f, "0"}, ValueTextCase{7, useDefault, "0"}, ValueTextCase{7, 1.0f, "1"},
        ValueTextCase{8, 0.0f, "0"}, ValueTextCase{8, useDefault, "2"}, ValueTextCase{8, 0.4f, "2"},
        ValueTextCase{8, 1.0f, "5"}, ValueTextCase{9, 0.0f, "0"}, ValueTextCase{9, useDefault, "0"},
        ValueTextCase{9, 1.0f, "1"}, ValueTextCase{15, 0.0f, "0"}, ValueTextCase{15, useDefault, "0"},
        ValueTextCase{15, 1.0f, "2"},
        // Pre Delay, ms 0 to 200: half milliseconds below 20 (halves away from zero), whole ones
        // above (ties to even).
        ValueTextCase{6, 0.0f, "0.0 ms"}, ValueTextCase{6, useDefault, "0.0 ms"},
        ValueTextCase{6, 0.5f, "100.0 ms"}, ValueTextCase{6, 1.0f, "200.0 ms"},
        ValueTextCase{6, 0.00625f, "1.5 ms"}, ValueTextCase{6, 0.0995f, "20.0 ms"},
        ValueTextCase{6, 0.1025f, "20.0 ms"}, ValueTextCase{6, 0.1075f, "22.0 ms"},
        // The ducker.
        ValueTextCase{10, 0.0f, "-96.0 dB"}, ValueTextCase{10, useDefault, "-17.5 dB"},
        ValueTextCase{10, 1.0f, "0.0 dB"}, ValueTextCase{11, 0.0f, "0.0 ms"},
        ValueTextCase{11, useDefault, "2.5 ms"}, ValueTextCase{11, 1.0f, "200.0 ms"},
        ValueTextCase{12, 0.0f, "10.0 ms"}, ValueTextCase{12, useDefault, "15.5 ms"},
        ValueTextCase{12, 1.0f, "800.0 ms"},
        // Fatness and Spread.
        ValueTextCase{13, 0.0f, "0.00%"}, ValueTextCase{13, useDefault, "20%"},
        ValueTextCase{13, 1.0f, "100%"}, ValueTextCase{14, 0.0f, "0.00%"},
        ValueTextCase{14, useDefault, "25%"}, ValueTextCase{14, 1.0f, "100%"},
        // Stereo Width: distance from the centre, signed, "Mono" strictly between 0.49 and 0.51.
        ValueTextCase{16, 0.0f, "-100%"}, ValueTextCase{16, useDefault, "100%"},
        ValueTextCase{16, 1.0f, "100%"}, ValueTextCase{16, 0.75f, "50%"}, ValueTextCase{16, 0.5f, "Mono"},
        ValueTextCase{16, 0.25f, "-50%"}, ValueTextCase{16, 0.49f, "-2.0%"},
        ValueTextCase{16, 0.4901f, "Mono"}, ValueTextCase{16, 0.5099f, "Mono"},
        ValueTextCase{16, 0.51f, "2.0%"}, ValueTextCase{16, 0.45f, "-10%"},
        // Dry Mix and Wet Mix: dB after the mix law, "-inf dB" at the bottom.
        ValueTextCase{17, 0.0f, "-inf dB"}, ValueTextCase{17, useDefault, "0.0 dB"},
        ValueTextCase{17, 1.0f, "12.0 dB"}, ValueTextCase{17, 0.5f, "-7.9 dB"},
        ValueTextCase{17, 1e-9f, "-99.7 dB"}, ValueTextCase{18, 0.0f, "-inf dB"},
        ValueTextCase{18, useDefault, "0.0 dB"}, ValueTextCase{18, 1.0f, "12.0 dB"},
        ValueTextCase{18, 0.25f, "-24.2 dB"}));

// 200 times 0.1025 and 0.1075 must land exactly on 20.5 and 21.5 for those cases to test ties to
// even, giving 20 and 22. 0.00625 must give exactly 1.25, a half-millisecond tie that rounds away
// from zero to 1.5.
TEST(ParameterValueText, PreDelayRoundingCasesAreTheRealValuesTheyClaim)
{
    // The table's millisecond cases depend on these products being exact.
    EXPECT_EQ(200.0f * 0.1025f, 20.5f);
    EXPECT_EQ(200.0f * 0.1075f, 21.5f);
    EXPECT_EQ(200.0f * 0.00625f, 1.25f);
}

TEST(ParameterValueText, IndicesOutsideTheTableGiveNoText)
{
    // An index below 0, or at numParameters or above, yields empty text.
    EXPECT_EQ(parameterValueText(-1, 0.5f), "");
    EXPECT_EQ(parameterValueText(numParameters, 0.5f), "");
}

TEST(FormatPercent, EdgesOfItsThreeForms)
{
    // Values below 1% get two decimals, 1% to 10% get one, and 10% and above get none. The form is
    // chosen before rounding, so 0.0999 keeps one decimal as 10.0% and 0.00999 keeps two as 1.00%.
    // The whole-number form drops the fraction, so 0.999 reads 99% and 0.5699 reads 56%.
    const std::pair<float, const char*> cases[] = {
        {1.0f, "100%"},     {0.999f, "99%"}, {0.0f, "0.00%"},  {0.00999f, "1.00%"}, {0.01f, "1.0%"},
        {0.0999f, "10.0%"}, {0.1f, "10%"},   {0.5699f, "56%"}, {0.0001f, "0.01%"},
    };

    for (const auto& [fraction, expected] : cases)
        EXPECT_EQ(formatPercent(fraction), juce::String(expected)) << fraction;
}

TEST(FormatFrequency, HalfHertzHertzAndKilohertz)
{
    // Below 100 Hz the value rounds to the nearest half hertz and is shown without a decimal when
    // whole: 49.7 gives 49.5 and 20 gives 20. Above that, whole hertz use ties to even: 440.5
    // gives 440 and 441.5 gives 442. 999.6 rounds to 1000 but stays in hertz, and from 1000 up the
    // text is in kilohertz with two decimals.
    const std::pair<float, const char*> cases[] = {
        {49.7f, "49.5 Hz"},    {20.0f, "20 Hz"},        {99.9f, "100 Hz"},   {100.0f, "100 Hz"},
        {440.5f, "440 Hz"},    {441.5f, "442 Hz"},      {999.6f, "1000 Hz"}, {1000.0f, "1.00 kHz"},
        {5737.0f, "5.74 kHz"}, {20000.0f, "20.00 kHz"},
    };

    for (const auto& [hertz, expected] : cases)
        EXPECT_EQ(formatFrequency(hertz), juce::String(expected)) << hertz;
}

TEST(GainToDecibelsForMeter, FloorsAtMinusOneHundred)
{
    // The -100 dB floor equals 20 log10 of 0.00001. That gain and anything smaller, including zero
    // and negatives, reads -100, while 0.0000101 lies just above the floor.
    EXPECT_EQ(gainToDecibelsForMeter(0.0f), -100.0f);
    EXPECT_EQ(gainToDecibelsForMeter(-0.5f), -100.0f);
    EXPECT_EQ(gainToDecibelsForMeter(0.00001f), -100.0f);
    EXPECT_GT(gainToDecibelsForMeter(0.0000101f), -100.0f);
    EXPECT_EQ(gainToDecibelsForMeter(1.0f), 0.0f);
    EXPECT_NEAR(gainToDecibelsForMeter(0.5f), -6.0206f, 1e-4f);
    EXPECT_NEAR(gainToDecibelsForMeter(2.0f), 6.0206f, 1e-4f);
}
