// The plug-in's editor opened by the independent host inside a window of the host's own, made with
// Xlib on a virtual X server, while audio runs on a thread of its own. Run under xvfb-run.

#include "host/Vst2Plugin.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace
{
constexpr float sampleRate = 48000.0f;
constexpr int blockSize = 256;

// The host's window that the plug-in puts its editor into.
class HostWindow
{
public:
    HostWindow()
        : display(XOpenDisplay(nullptr))
    {
        if (display == nullptr)
            return;

        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 895, 335, 0, 0, 0);
        XMapWindow(display, window);
        XSync(display, False);
    }

    ~HostWindow()
    {
        if (display == nullptr)
            return;

        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }

    bool isOpen() const { return display != nullptr; }
    void* handle() const { return reinterpret_cast<void*>(window); }

    // Windows the plug-in has put inside this one.
    int childWindowCount() const
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        XSync(display, False);

        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
            return -1;

        if (children != nullptr)
            XFree(children);

        return static_cast<int>(count);
    }

private:
    Display* display = nullptr;
    Window window = 0;
};

// Feeds the plug-in a loud sine until stopped: the meters have something to show.
class AudioThread
{
public:
    explicit AudioThread(Vst2Instance& instanceToRun)
        : instance(instanceToRun)
    {
        instance.resume(sampleRate, blockSize);
        thread = std::thread([this] { run(); });
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
        instance.suspend();
    }

    int blocksProcessed() const { return blocks; }

private:
    void run()
    {
        std::vector<float> left(blockSize), right(blockSize), outLeft(blockSize), outRight(blockSize);
        float* inputs[] = {left.data(), right.data()};
        float* outputs[] = {outLeft.data(), outRight.data()};
        double phase = 0.0;

        while (running)
        {
            for (int i = 0; i < blockSize; ++i, phase += 2.0 * M_PI * 440.0 / sampleRate)
                left[static_cast<size_t>(i)] = right[static_cast<size_t>(i)] =
                    0.8f * static_cast<float>(std::sin(phase));

            instance.processReplacing(inputs, outputs, blockSize);
            ++blocks;
            std::this_thread::sleep_for(
                std::chrono::microseconds(static_cast<int>(1.0e6f * blockSize / sampleRate)));
        }
    }

    Vst2Instance& instance;
    std::atomic<bool> running{true};
    std::atomic<int> blocks{0};
    std::thread thread;
};

// Calls the editor's idle entry as a host's user-interface loop does, for a while.
void idleFor(Vst2Instance& plugin, std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;

    while (std::chrono::steady_clock::now() < end)
    {
        plugin.dispatch(effEditIdle);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

template <typename Condition>
bool idleUntil(Vst2Instance& plugin, Condition&& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;

    while (!condition() && std::chrono::steady_clock::now() < end)
        idleFor(plugin, std::chrono::milliseconds(10));

    return condition();
}

TEST(Vst2EditorWindow, OpensInTheHostsWindowWhileAudioRunsClosesAndOpensAgain)
{
    Vst2Instance plugin;
    ASSERT_TRUE(plugin.isValid());
    HostWindow window;
    ASSERT_TRUE(window.isOpen()) << "no X display";

    const AudioThread audio(plugin);

    for (int round = 0; round < 2; ++round)
    {
        ASSERT_NE(plugin.dispatch(effEditOpen, 0, 0, window.handle()), 0) << round;
        EXPECT_TRUE(idleUntil(
            plugin, [&] { return window.childWindowCount() > 0; }, std::chrono::seconds(5)))
            << round;

        const int blocksBefore = audio.blocksProcessed();
        idleFor(plugin, std::chrono::milliseconds(500));
        EXPECT_GT(audio.blocksProcessed(), blocksBefore) << round;

        plugin.dispatch(effEditClose);
        EXPECT_TRUE(idleUntil(
            plugin, [&] { return window.childWindowCount() == 0; }, std::chrono::seconds(5)))
            << round;
    }
}
} // namespace
