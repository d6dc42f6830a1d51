#include "host/ExpectedParameters.h"
#include "host/NativeWindows.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The bundle folder "Orvo.vst3" holds Contents/<architecture>/Orvo.so (Orvo.vst3 on Windows).
juce::File bundleFolder()
{
    return juce::File(ORVO_VST3_BINARY).getParentDirectory().getParentDirectory().getParentDirectory();
}

// What the host is given to scan: JUCE's Windows hosting takes the module file inside the
// bundle, as a Windows host finds it when it searches the VST3 folder; elsewhere the bundle.
juce::String pluginLocation()
{
#if JUCE_WINDOWS
    return juce::File(ORVO_VST3_BINARY).getFullPathName();
#else
    return bundleFolder().getFullPathName();
#endif
}

class Vst3Host : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        format = std::make_unique<juce::VST3PluginFormat>();
        descriptions = std::make_unique<juce::OwnedArray<juce::PluginDescription>>();
        format->findAllTypesForFile(*descriptions, pluginLocation());
    }

    static void TearDownTestSuite()
    {
        descriptions.reset();
        format.reset();
    }

    std::unique_ptr<juce::AudioPluginInstance> createInstance(double rate = 48000.0, int block = 512)
    {
        if (descriptions->isEmpty())
            return nullptr;
        juce::String error;
        auto instance = format->createInstanceFromDescription(*descriptions->getFirst(), rate, block, error);
        EXPECT_TRUE(error.isEmpty()) << error;
        return instance;
    }

    static std::unique_ptr<juce::VST3PluginFormat> format;
    static std::unique_ptr<juce::OwnedArray<juce::PluginDescription>> descriptions;
};

std::unique_ptr<juce::VST3PluginFormat> Vst3Host::format;
std::unique_ptr<juce::OwnedArray<juce::PluginDescription>> Vst3Host::descriptions;

// The wrapper publishes each parameter under the hash of its identifier, kept positive.
juce::String hostParameterId(const char* identifier)
{
    return juce::String(static_cast<juce::uint32>(juce::String(identifier).hashCode()) & 0x7fffffffu);
}

TEST_F(Vst3Host, FindsOnePluginWithItsIdentity)
{
    ASSERT_EQ(descriptions->size(), 1) << pluginLocation();
    const auto& description = *descriptions->getFirst();
    EXPECT_EQ(description.name, "Orvo");
    EXPECT_EQ(description.manufacturerName, "Brennholt");
    EXPECT_EQ(description.version, "1.0.2");
    EXPECT_FALSE(description.isInstrument);
    EXPECT_EQ(description.numInputChannels, 2);
    EXPECT_EQ(description.numOutputChannels, 2);
}

TEST_F(Vst3Host, SeesTheNineteenParametersInIndexOrder)
{
    auto instance = createInstance();
    ASSERT_NE(instance, nullptr);
    const auto& parameters = instance->getParameters();
    ASSERT_GE(parameters.size(), expectedParameterCount);
    EXPECT_LE(parameters.size(), expectedParameterCount + 1); // the wrapper's own bypass may follow

    for (int i = 0; i < expectedParameterCount; ++i)
    {
        const auto& expected = expectedParameters[i];
        auto* parameter = parameters[i];
        EXPECT_EQ(parameter->getName(100), expected.name) << i;
        auto* withId = dynamic_cast<juce::HostedAudioProcessorParameter*>(parameter);
        ASSERT_NE(withId, nullptr);
        EXPECT_EQ(withId->getParameterID(), hostParameterId(expected.identifier)) << expected.identifier;
        EXPECT_NEAR(parameter->getDefaultValue(), expected.normalisedDefault, 1e-5f) << expected.identifier;
        EXPECT_NEAR(parameter->getValue(), expected.normalisedDefault, 1e-5f) << expected.identifier;
    }
}

TEST_F(Vst3Host, AcceptsOnlyTheThreeLayouts)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        Set input, output;
        bool accepted;
    };
    const Case cases[] = {
        {Set::mono(), Set::mono(), true},
        {Set::mono(), Set::stereo(), true},
        {Set::stereo(), Set::stereo(), true},
        {Set::stereo(), Set::mono(), false},
        {Set::createLCR(), Set::createLCR(), false},
        {Set::stereo(), Set::quadraphonic(), false},
    };

    auto instance = createInstance();
    ASSERT_NE(instance, nullptr);
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add(c.input);
        layout.outputBuses.add(c.output);
        EXPECT_EQ(instance->checkBusesLayoutSupported(layout), c.accepted)
            << c.input.getDescription() << " -> " << c.output.getDescription();
    }
}

TEST_F(Vst3Host, ProcessesABlock)
{
    auto instance = createInstance(48000.0, 256);
    ASSERT_NE(instance, nullptr);
    instance->prepareToPlay(48000.0, 256);
    juce::AudioBuffer<float> buffer(2, 256);
    buffer.clear();
    buffer.setSample(0, 0, 1.0f);
    buffer.setSample(1, 0, 1.0f);
    juce::MidiBuffer midi;
    instance->processBlock(buffer, midi);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            ASSERT_TRUE(std::isfinite(buffer.getSample(channel, i)));
    instance->releaseResources();
}

// The left output of an impulse through the instance: prepared afresh, dry off.
std::vector<float> impulseResponseThrough(juce::AudioPluginInstance& instance, double rate, int block,
                                          int length)
{
    instance.prepareToPlay(rate, block);
    std::vector<float> output;
    juce::AudioBuffer<float> buffer(2, block);
    juce::MidiBuffer midi;
    for (int start = 0; start < length; start += block)
    {
        buffer.clear();
        if (start == 0)
            buffer.setSample(0, 0, 1.0f), buffer.setSample(1, 0, 1.0f);
        instance.processBlock(buffer, midi);
        output.insert(output.end(), buffer.getReadPointer(0), buffer.getReadPointer(0) + block);
    }
    return output;
}

int lastIndexAbove(const std::vector<float>& samples, float threshold)
{
    for (int i = static_cast<int>(samples.size()) - 1; i >= 0; --i)
        if (std::abs(samples[static_cast<size_t>(i)]) > threshold)
            return i;
    return -1;
}

double energyOf(const std::vector<float>& samples, int start, int end)
{
    double sum = 0.0;
    for (int i = start; i < end; ++i)
        sum += static_cast<double>(samples[static_cast<size_t>(i)]) * samples[static_cast<size_t>(i)];
    return sum;
}

// Dry off and wet at 0 dB: an impulse comes back as the default room (Room 0, Omni,
// "Type A", 46662 frames at 44.1 kHz), as long as that response and fading away. The
// rooms load on the engines' own threads, so the test repeats the impulse until the
// room answers, within a time limit.
TEST_F(Vst3Host, AnImpulseComesBackAsTheRoom)
{
    constexpr double rate = 44100.0;
    constexpr int block = 512;
    constexpr int responseLength = 46662;
    constexpr int length = responseLength + 22050;

    auto instance = createInstance(rate, block);
    ASSERT_NE(instance, nullptr);
    instance->getParameters()[17]->setValue(0.0f);                           // Dry Mix at -100 dB
    ASSERT_NEAR(instance->getParameters()[18]->getValue(), 0.66875f, 1e-5f); // Wet Mix at 0 dB

    std::vector<float> output;
    float peak = 0.0f;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do
    {
        output = impulseResponseThrough(*instance, rate, block, length);
        peak = 0.0f;
        for (float sample : output)
            peak = std::max(peak, std::abs(sample));
    } while (lastIndexAbove(output, 1e-5f * peak) < responseLength / 2 &&
             std::chrono::steady_clock::now() < deadline);
    instance->releaseResources();

    ASSERT_GT(peak, 0.0f);
    const int end = lastIndexAbove(output, 1e-5f * peak); // -100 dB
    EXPECT_GT(end, responseLength * 3 / 4);
    EXPECT_LT(end, responseLength + 2048);

    const int quarter = responseLength / 4;
    EXPECT_GT(energyOf(output, 0, quarter), 100.0 * energyOf(output, 3 * quarter, responseLength));
    EXPECT_LT(energyOf(output, responseLength + 4096, length), 1e-10 * energyOf(output, 0, responseLength));
}

TEST_F(Vst3Host, RestoresSavedStateIntoASecondInstance)
{
    auto first = createInstance();
    auto second = createInstance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    const float values[] = {0.25f, 0.5f, 0.75f};
    for (int i = 0; i < 3; ++i)
        first->getParameters()[i]->setValueNotifyingHost(values[i]);
    first->getParameters()[3]->setValueNotifyingHost(1.0f); // Room 9

    juce::MemoryBlock state;
    first->getStateInformation(state);
    EXPECT_GT(state.getSize(), 0u);
    second->setStateInformation(state.getData(), static_cast<int>(state.getSize()));

    for (int i = 0; i < 19; ++i)
        EXPECT_NEAR(second->getParameters()[i]->getValue(), first->getParameters()[i]->getValue(), 1e-6f)
            << i;
}
// The editor opens as a host opens it: the host's view of it goes on the desktop in a
// window of its own and shows, which attaches the plug-in's view; it is painted, then
// closed. The plug-in's own window must have appeared inside the host's, one level below
// the window the host view embeds it in. It runs on Windows; on Linux the editor opens in
// a real window in orvo_vst3_window_tests, under Xvfb.
TEST_F(Vst3Host, OpensAndClosesItsEditor)
{
    if (!nativewindows::canInspect)
        GTEST_SKIP() << "on Linux the editor opens in orvo_vst3_window_tests";
    ASSERT_NE(juce::Desktop::getInstance().getDisplays().getPrimaryDisplay(), nullptr);

    auto instance = createInstance();
    ASSERT_NE(instance, nullptr);
    ASSERT_TRUE(instance->hasEditor());
    std::unique_ptr<juce::AudioProcessorEditor> editor(instance->createEditorIfNeeded());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getWidth(), 895);
    EXPECT_EQ(editor->getHeight(), 335);

    editor->setVisible(false);
    editor->addToDesktop(juce::ComponentPeer::windowHasTitleBar);
    editor->setVisible(true);
    auto* peer = editor->getPeer();
    ASSERT_NE(peer, nullptr);
    peer->performAnyPendingRepaintsNow();
    nativewindows::paintNow(peer->getNativeHandle());
    EXPECT_TRUE(nativewindows::containsWindow(peer->getNativeHandle(), 2, 895, 335));

    editor.reset();
}
} // namespace
