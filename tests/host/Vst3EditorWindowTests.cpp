// The plug-in's editor in a real window on an X server, opened by a host made with JUCE's VST3
// hosting while audio runs on a thread of its own, as in a host. Run under xvfb-run.

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;

juce::File bundleFolder()
{
    return juce::File(ORVO_VST3_BINARY).getParentDirectory().getParentDirectory().getParentDirectory();
}

std::unique_ptr<juce::AudioPluginInstance> loadPlugin(juce::VST3PluginFormat& format)
{
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile(descriptions, bundleFolder().getFullPathName());

    if (descriptions.isEmpty())
        return nullptr;

    juce::String error;
    auto instance = format.createInstanceFromDescription(*descriptions[0], sampleRate, blockSize, error);
    EXPECT_TRUE(error.isEmpty()) << error;
    return instance;
}

// Feeds the instance a loud sine, block after block, until stopped: the meters have something to show.
class AudioThread
{
public:
    explicit AudioThread(juce::AudioPluginInstance& instanceToRun)
        : instance(instanceToRun)
    {
        instance.prepareToPlay(sampleRate, blockSize);
        thread = std::thread([this] { run(); });
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
        instance.releaseResources();
    }

    int blocksProcessed() const { return blocks; }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer(2, blockSize);
        juce::MidiBuffer midi;
        double phase = 0.0;

        while (running)
        {
            for (int i = 0; i < blockSize;
                 ++i, phase += 2.0 * juce::MathConstants<double>::pi * 440.0 / sampleRate)
                for (int channel = 0; channel < 2; ++channel)
                    buffer.setSample(channel, i, 0.8f * static_cast<float>(std::sin(phase)));

            instance.processBlock(buffer, midi);
            ++blocks;
            std::this_thread::sleep_for(
                std::chrono::microseconds(static_cast<int>(1.0e6 * blockSize / sampleRate)));
        }
    }

    juce::AudioPluginInstance& instance;
    std::atomic<bool> running{true};
    std::atomic<int> blocks{0};
    std::thread thread;
};

// A plain top-level window around the plug-in's editor, as a host shows it.
class EditorWindow : public juce::DocumentWindow
{
public:
    explicit EditorWindow(juce::AudioProcessorEditor* editor)
        : juce::DocumentWindow("Orvo", juce::Colours::black, 0, true)
    {
        setUsingNativeTitleBar(false);
        setContentOwned(editor, true);
        setVisible(true);
    }
};

// Runs the message loop until the condition holds or the time is up.
template <typename Condition>
bool runMessageLoopUntil(Condition&& condition, int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(milliseconds);

    while (!condition() && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);

    return condition();
}

TEST(Vst3EditorWindow, OpensWhileAudioRunsClosesAndOpensAgain)
{
    juce::VST3PluginFormat format;
    auto instance = loadPlugin(format);
    ASSERT_NE(instance, nullptr);
    ASSERT_TRUE(instance->hasEditor());

    const AudioThread audio(*instance);

    for (int round = 0; round < 2; ++round)
    {
        auto* editor = instance->createEditorIfNeeded();
        ASSERT_NE(editor, nullptr) << round;
        EXPECT_EQ(editor->getWidth(), 895);
        EXPECT_EQ(editor->getHeight(), 335);

        auto window = std::make_unique<EditorWindow>(editor);
        ASSERT_TRUE(runMessageLoopUntil([&] { return editor->isShowing(); }, 5000)) << round;

        // Half a second of the editor's life with audio flowing: its timers tick and its meters move.
        const int blocksBefore = audio.blocksProcessed();
        runMessageLoopUntil([] { return false; }, 500);
        EXPECT_GT(audio.blocksProcessed(), blocksBefore) << round;
        EXPECT_TRUE(editor->isShowing()) << round;

        window.reset(); // deletes the editor with the window, as a host closes it
        runMessageLoopUntil([] { return false; }, 100);
        EXPECT_EQ(instance->getActiveEditor(), nullptr) << round;
    }
}
} // namespace
