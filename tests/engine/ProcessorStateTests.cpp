#include "presets/PresetTestTree.h"

#include "engine/OrvoAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
namespace P = ParameterIndex;

constexpr int initHashCode = 2252048; // "INIT"

// Counts what the host hears of parameter changes.
struct HostNotificationCounter : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override { ++count; }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    int count = 0;
};

struct ChangeMessageCounter : juce::ChangeListener
{
    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

juce::int32 readInt32(const juce::MemoryBlock& block, size_t offset)
{
    return static_cast<juce::int32>(
        juce::ByteOrder::littleEndianInt(static_cast<const char*>(block.getData()) + offset));
}

std::vector<float> normalisedValues(const OrvoAudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back(parameter->getValue());
    return values;
}

// Values every parameter type keeps exactly: choices, the int and the switches sit on
// their steps.
void setDistinctValues(OrvoAudioProcessor& processor)
{
    const float values[numParameters] = {0.75f, 0.5f, 0.25f, 1.0f, 1.0f, 0.5f, 0.3f,  1.0f,  0.8f, 1.0f,
                                         0.1f,  0.2f, 0.4f,  0.6f, 0.9f, 1.0f, 0.35f, 0.45f, 0.55f};
    for (int i = 0; i < numParameters; ++i)
        processor.getParameters()[i]->setValue(values[i]);
}

class ProcessorState : public PresetTestTree
{
protected:
    void addInitPreset() { addFactoryPreset("00_INIT", "00_INIT.orvopreset"); }

    juce::MemoryBlock hostState(OrvoAudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation(block);
        return block;
    }
};

TEST_F(ProcessorState, HostStateNamesTheInitPresetByItsHashCodes)
{
    addInitPreset();
    OrvoAudioProcessor processor;
    const auto current = processor.presetLibrary.getCurrentPreset();
    EXPECT_TRUE(current.valid);
    EXPECT_EQ(current.name, "INIT");

    const auto state = hostState(processor);
    ASSERT_EQ(state.getSize(), 85u);
    EXPECT_EQ(readInt32(state, 77), initHashCode);
    EXPECT_EQ(readInt32(state, 81), initHashCode);
    EXPECT_EQ(state[76], 0);

    // The parameters in index order as little-endian floats: the defaults.
    juce::MemoryInputStream stream(state, false);
    for (auto* parameter : processor.getParameters())
        EXPECT_EQ(stream.readFloat(), parameter->getDefaultValue());
}

TEST_F(ProcessorState, WithoutTheInitPresetTheHostStateHas77Bytes)
{
    OrvoAudioProcessor processor;
    const auto current = processor.presetLibrary.getCurrentPreset();
    EXPECT_FALSE(current.valid);
    EXPECT_EQ(current.name, "INIT");
    EXPECT_EQ(hostState(processor).getSize(), 77u);
}

TEST_F(ProcessorState, RestoringHostStatesMovesTheSelectionOnlyWithCodes)
{
    addInitPreset();
    OrvoAudioProcessor processor;
    const auto matching = hostState(processor);

    auto unmatched = matching;
    unmatched[84] = static_cast<char>(unmatched[84] + 1);
    processor.setStateInformation(unmatched.getData(), static_cast<int>(unmatched.getSize()));
    EXPECT_FALSE(processor.presetLibrary.getCurrentPreset().valid);
    EXPECT_EQ(processor.presetLibrary.getCurrentPreset().name, "INIT");

    // Without the codes the selection stays as it is, not valid here.
    processor.setStateInformation(matching.getData(), 77);
    EXPECT_FALSE(processor.presetLibrary.getCurrentPreset().valid);

    processor.setStateInformation(matching.getData(), static_cast<int>(matching.getSize()));
    EXPECT_TRUE(processor.presetLibrary.getCurrentPreset().valid);
    processor.setStateInformation(matching.getData(), 77);
    EXPECT_TRUE(processor.presetLibrary.getCurrentPreset().valid);
}

TEST_F(ProcessorState, HostStateRoundTripsParametersAndMixLock)
{
    OrvoAudioProcessor source;
    setDistinctValues(source);
    source.mixLock = true;
    const auto state = hostState(source);

    OrvoAudioProcessor restored;
    restored.setStateInformation(state.getData(), static_cast<int>(state.getSize()));
    EXPECT_EQ(normalisedValues(restored), normalisedValues(source));
    EXPECT_TRUE(restored.mixLock);

    // The preset form is 77 bytes however often it is written.
    juce::MemoryBlock first, second;
    source.writeState(first, true);
    source.writeState(second, true);
    EXPECT_EQ(first.getSize(), 77u);
    EXPECT_EQ(first, second);
}

struct PresetLoadCase
{
    bool mixLock;
    char storedFlag;
    int expectedNotifications;
};

// A preset never changes the lock; while it is set, Dry Mix and Wet Mix stay as they
// are and the host hears of the other 17 parameters only.
TEST_F(ProcessorState, PresetsKeepTheMixWhileLockedAndNeverChangeTheLock)
{
    const PresetLoadCase cases[] = {{true, 0, 17}, {true, 1, 17}, {false, 1, 19}, {false, 0, 19}};
    OrvoAudioProcessor source;
    setDistinctValues(source);
    juce::MemoryBlock preset;
    source.writeState(preset, true);

    OrvoAudioProcessor processor;
    HostNotificationCounter notifications;
    processor.addListener(&notifications);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "lock " << c.mixLock << ", stored flag " << int(c.storedFlag));
        for (auto* parameter : processor.getParameters())
            parameter->setValue(parameter->getDefaultValue());
        const auto before = normalisedValues(processor);
        processor.mixLock = c.mixLock;
        preset[76] = c.storedFlag;
        notifications.count = 0;

        processor.readState(preset.getData(), static_cast<int>(preset.getSize()), true);

        EXPECT_EQ(processor.mixLock, c.mixLock);
        EXPECT_EQ(notifications.count, c.expectedNotifications);
        const auto after = normalisedValues(processor);
        const auto wanted = normalisedValues(source);
        for (int i = 0; i < numParameters; ++i)
        {
            const bool kept = c.mixLock && (i == P::dryMix || i == P::wetMix);
            EXPECT_EQ(after[static_cast<size_t>(i)],
                      kept ? before[static_cast<size_t>(i)] : wanted[static_cast<size_t>(i)])
                << "parameter " << i;
        }
    }
    processor.removeListener(&notifications);
}

// Missing bytes read as zero: the parameters beyond the end go to their normalised
// minimum and a missing flag byte clears the lock. Every parameter read is announced.
TEST_F(ProcessorState, ShortAndEmptyBlobsSetTheMissingValuesToZero)
{
    OrvoAudioProcessor source;
    setDistinctValues(source);
    source.mixLock = true;
    const auto full = hostState(source);
    const auto wanted = normalisedValues(source);

    OrvoAudioProcessor processor;
    HostNotificationCounter notifications;
    processor.addListener(&notifications);
    ChangeMessageCounter changes;
    processor.addChangeListener(&changes);
    for (int length : {0, 3, 4, 41, 75, 76, 77})
    {
        SCOPED_TRACE(testing::Message() << length << " bytes");
        for (auto* parameter : processor.getParameters())
            parameter->setValue(parameter->getDefaultValue());
        processor.mixLock = length < 77;
        notifications.count = 0;
        changes.count = 0;

        processor.setStateInformation(length > 0 ? full.getData() : nullptr, length);
        processor.dispatchPendingMessages();

        const auto values = normalisedValues(processor);
        for (int i = 0; i < numParameters; ++i)
            EXPECT_EQ(values[static_cast<size_t>(i)],
                      4 * (i + 1) <= length ? wanted[static_cast<size_t>(i)] : 0.0f)
                << "parameter " << i;
        EXPECT_EQ(processor.mixLock, length >= 77);
        EXPECT_EQ(notifications.count, numParameters);
        EXPECT_EQ(changes.count, 1);
    }
    processor.removeChangeListener(&changes);
    processor.removeListener(&notifications);
}

// A NaN or an infinity would pass unclamped through JUCE's parameters into the DSP; the
// reader gives such a parameter its default instead.
TEST_F(ProcessorState, NonFiniteValuesBecomeTheDefault)
{
    OrvoAudioProcessor processor;
    setDistinctValues(processor);
    const auto wanted = normalisedValues(processor);

    const std::pair<int, float> corrupt[] = {{P::inputGain, std::numeric_limits<float>::quiet_NaN()},
                                             {P::room, std::numeric_limits<float>::infinity()},
                                             {P::spreadType, -std::numeric_limits<float>::infinity()},
                                             {P::dryMix, -std::numeric_limits<float>::quiet_NaN()}};
    for (bool presetForm : {false, true})
    {
        SCOPED_TRACE(presetForm ? "preset form" : "host form");
        juce::MemoryBlock state;
        processor.writeState(state, presetForm);
        for (const auto& [index, value] : corrupt)
            state.copyFrom(&value, static_cast<int>(4 * index), 4);

        processor.readState(state.getData(), static_cast<int>(state.getSize()), presetForm);
        for (int i = 0; i < numParameters; ++i)
        {
            auto* parameter = processor.getParameters()[i];
            const bool isCorrupt = std::any_of(std::begin(corrupt), std::end(corrupt),
                                               [i](const auto& c) { return c.first == i; });
            EXPECT_EQ(parameter->getValue(),
                      isCorrupt ? parameter->getDefaultValue() : wanted[static_cast<size_t>(i)])
                << "parameter " << i;
        }
        setDistinctValues(processor);
    }
}
} // namespace
