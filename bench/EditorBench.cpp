#include "EditorBench.h"

#include "ProcessStatistics.h"

#include "engine/OrvoAudioProcessor.h"
#include "gui/OrvoAudioProcessorEditor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timings
{
    std::vector<double> samples;

    void add(double milliseconds) { samples.push_back(milliseconds); }

    double fastest() const { return *std::min_element(samples.begin(), samples.end()); }

    double median() const
    {
        auto sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// The build's data tree (asset archive and factory presets) in a private data home, so that the
// editor draws the real artwork and the user's own folders stay out of the figures.
class PrivateDataHome
{
public:
    PrivateDataHome()
    {
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            previousValue = previous;

        juce::File(ORVO_STAGED_APPDATA).copyDirectoryTo(folder.getFile().getChildFile("Brennholt/Orvo"));
        setenv("XDG_DATA_HOME", folder.getFile().getFullPathName().toRawUTF8(), 1);
    }

    ~PrivateDataHome()
    {
        if (previousValue.has_value())
            setenv("XDG_DATA_HOME", previousValue->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");

        folder.getFile().deleteRecursively();
    }

    bool hasArchive() const
    {
        return folder.getFile().getChildFile("Brennholt/Orvo/appdata/Assets.bha").existsAsFile();
    }

private:
    juce::TemporaryFile folder;
    std::optional<std::string> previousValue;
};

// Stands where a window's peer stands: the editor's repaint requests end here and are kept, as a
// peer keeps them until it paints.
class RepaintCollector : public juce::Component
{
public:
    RepaintCollector()
    {
        setCachedComponentImage(new Recorder(*this));
        setVisible(true);
    }

    juce::RectangleList<int> takeRegion()
    {
        auto taken = region;
        region.clear();
        return taken;
    }

private:
    struct Recorder : juce::CachedComponentImage
    {
        explicit Recorder(RepaintCollector& ownerToTell)
            : owner(ownerToTell)
        {
        }

        void paint(juce::Graphics&) override {}
        bool invalidateAll() override
        {
            owner.region.add(owner.getLocalBounds());
            return false;
        }
        bool invalidate(const juce::Rectangle<int>& area) override
        {
            owner.region.add(area);
            return false;
        }
        void releaseResources() override {}

        RepaintCollector& owner;
    };

    juce::RectangleList<int> region;
};

// Meter values as a loud, uneven signal leaves them: every tick brings new peaks.
void feedMeters(OrvoAudioProcessor& processor, int tick)
{
    const auto wobble = [tick](float rate)
    { return 0.5f + 0.45f * std::sin(rate * static_cast<float>(tick)); };
    processor.outputPeakLeft = wobble(0.31f);
    processor.outputPeakRight = wobble(0.23f);
    processor.inputPeak = wobble(0.17f);
    processor.duckerGain = wobble(0.07f);
}

// A goal of 0: a figure for information, with no goal of its own.
void printFigure(const char* what, const Timings& timings, double goal)
{
    const auto median = timings.median();
    std::printf("  %-46s %8.3f ms median, %8.3f ms fastest", what, median, timings.fastest());

    if (goal > 0.0)
        std::printf(" (goal < %.1f ms: %s)", goal, median < goal ? "met" : "missed");

    std::printf("\n");
}
} // namespace

void printEditorFigures()
{
    const PrivateDataHome dataHome;
    std::printf("\nThe editor (%s, one core, the processor built once):\n",
                dataHome.hasArchive() ? "the build's asset archive" : "NO asset archive");

    const auto threadsBefore = ProcessStatistics::threadIds();
    OrvoAudioProcessor processor;
    processor.setRateAndBufferSizeDetails(48000.0, 512);
    processor.prepareToPlay(48000.0, 512);

    // The editor is timed alone: the processor's response loaders must be done with their work.
    std::set<int> loaders;
    for (int id : ProcessStatistics::threadIds())
        if (threadsBefore.count(id) == 0)
            loaders.insert(id);
    ProcessStatistics::waitUntilThreadsAreIdle(loaders);
    // All three meters move: the ducker meter too.
    processor.getParameters()[ParameterIndex::duckerOn]->setValueNotifyingHost(1.0f);

    Timings construction;

    for (int run = 0; run < 30; ++run)
    {
        const auto start = Clock::now();
        std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
        construction.add(millisecondsSince(start));
    }

    printFigure("construction (images, font, layout, background)", construction, 50.0);

    std::unique_ptr<juce::AudioProcessorEditor> owned(processor.createEditorIfNeeded());
    auto& editor = dynamic_cast<OrvoAudioProcessorEditor&>(*owned);
    RepaintCollector window;
    window.setSize(editor.getWidth(), editor.getHeight());
    window.addAndMakeVisible(editor);

    for (int tick = 0; tick < 100; ++tick)
    {
        feedMeters(processor, tick);
        editor.timerCallback();
    }

    juce::Image picture(juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);

    // The first paint after a layout also resamples the background to display size, once.
    Timings firstRepaint;
    for (int run = 0; run < 30; ++run)
    {
        editor.resized();
        const auto start = Clock::now();
        juce::Graphics g(picture);
        editor.paintEntireComponent(g, true);
        firstRepaint.add(millisecondsSince(start));
    }

    Timings fullRepaint;

    for (int run = 0; run < 200; ++run)
    {
        const auto start = Clock::now();
        juce::Graphics g(picture);
        editor.paintEntireComponent(g, true);
        fullRepaint.add(millisecondsSince(start));
    }

    printFigure("full repaint at 1x (895 x 335)", fullRepaint, 4.0);
    printFigure("first full repaint after a layout (resamples)", firstRepaint, 0.0);

    // A tick as a window lives it: the timer callback, then painting what it invalidated, clipped to
    // that region as the peer clips its paint.
    window.takeRegion();
    Timings tick;
    juce::Rectangle<int> invalidated;

    for (int run = 0; run < 2000; ++run)
    {
        feedMeters(processor, 100 + run);

        const auto start = Clock::now();
        editor.timerCallback();
        const auto region = window.takeRegion();
        {
            juce::Graphics g(picture);
            g.reduceClipRegion(region);
            editor.paintEntireComponent(g, true);
        }
        tick.add(millisecondsSince(start));
        invalidated = invalidated.getUnion(region.getBounds());
    }

    printFigure("quiet tick with moving meters, and its paint", tick, 0.5);
    std::printf("  (the tick repaints %d x %d pixels around x = %d..%d: the three meters)\n",
                invalidated.getWidth(), invalidated.getHeight(), invalidated.getX(), invalidated.getRight());

    window.removeChildComponent(&editor);
}
