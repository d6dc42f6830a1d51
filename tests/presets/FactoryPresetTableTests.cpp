/*
 * Tests the reader of the factory preset table text, which has "[category/file]" headers followed
 * by "Name = value" lines in real units. The reader turns each preset into normalised parameter
 * values, and presetFileBytes then turns those into the bytes of a preset file. readTable drops
 * every preset when reading fails, so error cases check for an empty result together with the
 * message. settingValue wraps one setting in a minimal one-preset table.
 */
#include "FactoryPresetTable.h"
#include "engine/ParameterFactory.h"
#include "presets/PresetLibrary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Clears the error first so an earlier message cannot linger, and on failure drops any presets
// already read.
std::vector<FactoryPreset> readTable(const std::string& text, std::string& error)
{
    std::istringstream stream(text);
    std::vector<FactoryPreset> presets;
    error.clear();

    if (!readFactoryPresetTable(stream, presets, error))
        presets.clear();

    return presets;
}

// The normalised value of one parameter set to `value` in an otherwise empty preset.
float settingValue(int index, const std::string& value)
{
    std::string error;
    // Builds a line such as "Pre Delay = 50 ms" from the descriptor's name. When nothing could be
    // read, the function returns -1, which matches no expected value in the cases.
    const auto setting = parameterDescriptors[static_cast<size_t>(index)].name + std::string(" = ") + value;
    const auto presets = readTable("[01_Test/01_Test]\n" + setting + "\n", error);
    EXPECT_EQ(error, "") << setting;
    return presets.empty() ? -1.0f : presets[0].normalised[static_cast<size_t>(index)];
}
} // namespace

// Every parameter that the preset leaves unset takes the default value of the parameter object
// that createParameter builds.
TEST(FactoryPresetTable, AnEmptyPresetHoldsTheDefaultsHostsSee)
{
    std::string error;
    const auto presets = readTable("[00_INIT/00_INIT]\n", error);
    ASSERT_EQ(presets.size(), 1u) << error;
    EXPECT_EQ(presets[0].categoryFolder, "00_INIT");
    EXPECT_EQ(presets[0].fileStem, "00_INIT");

    for (const auto& descriptor : parameterDescriptors)
        EXPECT_FLOAT_EQ(presets[0].normalised[static_cast<size_t>(descriptor.index)],
                        createParameter(descriptor)->getDefaultValue())
            << descriptor.name;
}

// Traced examples: a 50 ms pre-delay gives 0.25, stereo width -100 % gives 0 and 0 % gives 0.5,
// and 0 dB dry gives 0.66875. Spaces around the value and a trailing "#" comment are ignored.
TEST(FactoryPresetTable, RealUnitsBecomeNormalisedValues)
{
    struct Case
    {
        int index;
        const char* value;
        float expected;
    };

    const Case cases[] = {
        {ParameterIndex::inputGain, "12 dB", 0.75f},
        {ParameterIndex::highCut, "1000 Hz", 0.5f},
        {ParameterIndex::lowCut, "20 Hz", 0.0f},
        {ParameterIndex::room, "9", 1.0f},
        {ParameterIndex::roomMicPattern, "Cardioid", 1.0f},
        {ParameterIndex::roomCharacter, "Type B", 0.5f},
        {ParameterIndex::preDelay, "50 ms", 0.25f},
        {ParameterIndex::preDelaySync, "On", 1.0f},
        {ParameterIndex::preDelayNote, "1/16", 0.8f},
        {ParameterIndex::duckerThreshold, "-48 dB", 0.5f},
        {ParameterIndex::fatnessMix, "30 %", 0.3f},
        {ParameterIndex::stereoWidth, "0 %", 0.5f},
        {ParameterIndex::stereoWidth, "-100 %", 0.0f},
        {ParameterIndex::dryMix, "0 dB", 0.66875f},
        {ParameterIndex::wetMix, "-100 dB", 0.0f},
        {ParameterIndex::wetMix, "  12 dB   # loud", 1.0f},
    };

    for (const auto& c : cases)
        EXPECT_NEAR(settingValue(c.index, c.value), c.expected, 1.0e-4f)
            << parameterDescriptors[static_cast<size_t>(c.index)].name << " = " << c.value;
}

TEST(FactoryPresetTable, MistakesNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Room = 4\n", "line 1: setting before"},
        {"[01_A/01_B]\nRoom Size = 4\n", "line 2: unknown parameter"},
        {"[01_A/01_B]\nPre Delay = 20\n", "line 2: expected a number followed by \"ms\""},
        {"[01_A/01_B]\nHigh Cut = 50 %\n", "line 2: expected a number followed by \"Hz\""},
        {"[01_A/01_B]\nPre Delay = 300 ms\n", "line 2: \"300 ms\" lies outside"},
        {"[01_A/01_B]\nRoom = 4.5\n", "line 2: expected a whole number"},
        {"[01_A/01_B]\nRoom Mic Pattern = Figure 8\n", "line 2: not one of the choices"},
        {"[01_A/01_B]\nDucker On = Yes\n", "line 2: expected On or Off"},
        {"[01_A/01_B]\nRoom = 1\nRoom = 2\n", "line 3: \"Room\" is set twice"},
        {"[Vocals/01_B]\n", "line 1: \"Vocals\" needs a sorting prefix"},
        {"[01_A/01_B]\n\n[01_A/01_B]\n", "line 3: preset listed twice"},
        {"[01_A/01_B/01_C]\n", "line 1: \"01_B/01_C\" needs"},
    };

    for (const auto& [table, message] : cases)
    {
        std::string error;
        EXPECT_TRUE(readTable(table, error).empty()) << table;
        // rfind at position 0 only matches at the start, so this checks the message is a prefix of
        // the error.
        EXPECT_EQ(error.rfind(message, 0), 0u) << table << " gave: " << error;
    }
}

// 100 ms pre-delay gives 0.5, twice the 0.25 of 50 ms. The 93-byte file is a 16-byte part followed
// by a 77-byte payload of floats in descriptor order and a zero byte.
TEST(FactoryPresetTable, PresetFilesAreValidPresetsWithTheValuesInOrder)
{
    std::string error;
    const auto presets = readTable("[01_A/01_B]\nPre Delay = 100 ms\n", error);
    ASSERT_EQ(presets.size(), 1u) << error;

    const auto bytes = presetFileBytes(presets[0]);
    const juce::MemoryBlock file(bytes.data(), bytes.size());
    ASSERT_TRUE(PresetLibrary::isValidPresetData(&file));
    ASSERT_EQ(file.getSize(), 93u);

    // With false the stream reads `file` in place, so `file` must outlive `payload`.
    juce::MemoryInputStream payload(static_cast<const char*>(file.getData()) + 16, 77, false);

    for (const auto& descriptor : parameterDescriptors)
        EXPECT_EQ(payload.readFloat(), presets[0].normalised[static_cast<size_t>(descriptor.index)]);

    EXPECT_EQ(payload.readByte(), 0);
    EXPECT_FLOAT_EQ(presets[0].normalised[ParameterIndex::preDelay], 0.5f);
}
