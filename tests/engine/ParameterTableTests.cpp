#include "engine/ParameterTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct LawCase
{
    float normalised;
    float expected;
    float tolerance;
};

TEST(ParameterTable, RecordsSitAtTheirIndex)
{
    for (int i = 0; i < numParameters; ++i)
        EXPECT_EQ(parameterDescriptors[static_cast<size_t>(i)].index, i);
}

TEST(ParameterTable, CutLawMapsNormalisedValuesToHertz)
{
    const LawCase cases[] = {
        {0.0f, 20.0f, 1e-4f},   {0.25f, 68.07f, 0.01f},  {0.5f, 1000.0f, 0.1f},
        {0.75f, 5737.0f, 1.0f}, {1.0f, 20000.0f, 0.01f},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(cutFrequencyFromNormalised(c.normalised), c.expected, c.tolerance) << c.normalised;
        EXPECT_NEAR(normalisedFromCutFrequency(c.expected), c.normalised, 1e-4f) << c.expected;
    }
}

TEST(ParameterTable, MixLawPutsTheDefaultAtZeroDecibels)
{
    const LawCase cases[] = {
        {0.0f, -100.0f, 1e-4f},  {0.25f, -24.21f, 0.01f}, {0.5f, -7.86f, 0.01f},
        {0.66875f, 0.0f, 2e-4f}, {0.75f, 3.28f, 0.01f},   {1.0f, 12.0f, 1e-4f},
    };
    for (const int index : {ParameterIndex::dryMix, ParameterIndex::wetMix})
        for (const auto& c : cases)
        {
            EXPECT_NEAR(realValueFromNormalised(index, c.normalised), c.expected, c.tolerance)
                << c.normalised;
            EXPECT_NEAR(normalisedFromRealValue(index, c.expected), c.normalised, 1e-4f) << c.expected;
        }
}

TEST(ParameterTable, LinearRecordsConvertWithoutClampingOrExponent)
{
    const auto& gain = parameterDescriptors[ParameterIndex::inputGain];
    EXPECT_FLOAT_EQ(gain.convertFrom0to1(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(gain.convertFrom0to1(1.5f), 48.0f);
    EXPECT_FLOAT_EQ(gain.convertTo0to1(-48.0f), -0.5f);

    const auto& room = parameterDescriptors[ParameterIndex::room];
    EXPECT_FLOAT_EQ(room.convertFrom0to1(1.0f / 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(room.convertTo0to1(9.0f), 1.0f);

    // Dry Mix without the exponent: the table's default is its linear position.
    const auto& dry = parameterDescriptors[ParameterIndex::dryMix];
    EXPECT_NEAR(dry.convertTo0to1(dry.defaultAsFloat()), 0.66875f, 1e-6f);
}

TEST(ParameterTable, RealValuesOfTheDefaults)
{
    EXPECT_FLOAT_EQ(realValueFromNormalised(ParameterIndex::preDelay, 1.0f), 200.0f);
    EXPECT_NEAR(realValueFromNormalised(ParameterIndex::duckerAttack, 0.0114347f), 2.38579202f, 1e-4f);
    EXPECT_NEAR(realValueFromNormalised(ParameterIndex::duckerRelease, 0.00699647f), 15.5272112f, 1e-4f);
    EXPECT_NEAR(realValueFromNormalised(ParameterIndex::duckerThreshold, 0.817578f), -17.5125122f, 1e-4f);
}

TEST(ParameterTable, SwitchesTurnOnFromHalfWay)
{
    EXPECT_FALSE(isSwitchOn(0.4999f));
    EXPECT_TRUE(isSwitchOn(0.5f));
    EXPECT_TRUE(isSwitchOn(1.0f));
}
} // namespace
