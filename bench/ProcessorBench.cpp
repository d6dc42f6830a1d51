#include "ProcessorBench.h"

#include "ProcessStatistics.h"

#include "engine/ImpulseResponseLibrary.h"
#include "engine/OrvoAudioProcessor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr double audioSecondsPerRun = 10.0;
constexpr int runsPerFigure = 7;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

juce::AudioBuffer<float> makeNoise(int numSamples)
{
    std::mt19937 random(4711u);
    std::uniform_real_distribution<float> uniform(-0.5f, 0.5f);
    juce::AudioBuffer<float> noise(2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            noise.setSample(channel, i, uniform(random));
    return noise;
}

// Wall-clock seconds of audioSecondsPerRun seconds of audio through processBlock, each
// block a fresh copy of the same noise.
template <typename ProcessBlock>
double timeOneRun(double rate, const juce::AudioBuffer<float>& noise, juce::AudioBuffer<float>& buffer,
                  ProcessBlock&& processBlock)
{
    const int blockSize = noise.getNumSamples();
    const int blocks = static_cast<int>(audioSecondsPerRun * rate / blockSize);
    const auto start = Clock::now();
    for (int block = 0; block < blocks; ++block)
    {
        buffer.makeCopyOf(noise, true);
        processBlock(buffer);
    }
    return secondsSince(start) * audioSecondsPerRun / (blocks * blockSize / rate);
}

struct RunTimes
{
    double whole = 1e300;
    double alone = 1e300;
};

// The fastest of several runs of each, taken in turn so that a busy machine slows both alike.
template <typename ProcessWhole, typename ProcessAlone>
RunTimes fastestRuns(double rate, int blockSize, ProcessWhole&& processWhole, ProcessAlone&& processAlone)
{
    const auto noise = makeNoise(blockSize);
    juce::AudioBuffer<float> buffer(2, blockSize);
    RunTimes best;
    for (int run = 0; run < runsPerFigure; ++run)
    {
        best.whole = std::min(best.whole, timeOneRun(rate, noise, buffer, processWhole));
        best.alone = std::min(best.alone, timeOneRun(rate, noise, buffer, processAlone));
    }
    return best;
}

// The engine the processor runs at default settings, built the same way, alone.
class SingleRoomEngine
{
public:
    SingleRoomEngine(int impulseResponseIndex, double rate, int blockSize)
    {
        int size = 0;
        const void* data = findEmbeddedResource(embeddedResourceNames[impulseResponseIndex], size);
        response.append(data, static_cast<size_t>(size));
        engine.loadImpulseResponse(response.getData(), response.getSize(),
                                   juce::dsp::Convolution::Stereo::yes, juce::dsp::Convolution::Trim::no, 0,
                                   juce::dsp::Convolution::Normalise::yes);
        engine.prepare({rate, static_cast<juce::uint32>(blockSize), 2});
    }

    void process(juce::AudioBuffer<float>& buffer)
    {
        // As the processor runs it: with denormals flushed.
        const juce::ScopedNoDenormals noDenormals;
        juce::dsp::AudioBlock<float> block(buffer);
        engine.process(juce::dsp::ProcessContextReplacing<float>(block));
    }

    int responseLength() const { return engine.getCurrentIRSize(); }

private:
    juce::MemoryBlock response;
    juce::dsp::Convolution engine;
};

void prepareStereo(OrvoAudioProcessor& processor, double rate, int blockSize)
{
    processor.setPlayConfigDetails(2, 2, rate, blockSize);
    processor.prepareToPlay(rate, blockSize);
}

void printCostTable()
{
    std::printf(
        "Whole processor, stereo, default parameters with Ducker on, 10 s of noise per run, best of %d:\n",
        runsPerFigure);
    std::printf(
        "  rate    block   real-time factor   %% of one core   engine alone %% core   processor/engine\n");

    OrvoAudioProcessor processor;
    processor.getParameters()[ParameterIndex::duckerOn]->setValue(1.0f);
    juce::MidiBuffer midi;

    for (const double rate : {44100.0, 48000.0, 96000.0})
        for (const int blockSize : {64, 128, 512})
        {
            prepareStereo(processor, rate, blockSize);
            SingleRoomEngine engine(processor.getImpulseResponseIndex(), rate, blockSize);

            // Both sides run a second of audio first, so that caches and engines are warm.
            const auto warmUp = makeNoise(static_cast<int>(rate));
            juce::AudioBuffer<float> block(2, blockSize);
            for (int start = 0; start + blockSize <= warmUp.getNumSamples(); start += blockSize)
            {
                block.copyFrom(0, 0, warmUp, 0, start, blockSize);
                block.copyFrom(1, 0, warmUp, 1, start, blockSize);
                processor.processBlock(block, midi);
                engine.process(block);
            }

            const auto [whole, alone] = fastestRuns(
                rate, blockSize, [&](auto& b) { processor.processBlock(b, midi); },
                [&](auto& b) { engine.process(b); });
            std::printf("  %6.0f  %5d   %16.1f   %13.2f   %19.2f   %16.2f%s\n", rate, blockSize,
                        audioSecondsPerRun / whole, 100.0 * whole / audioSecondsPerRun,
                        100.0 * alone / audioSecondsPerRun, whole / alone,
                        rate == 48000.0 && blockSize == 512
                            ? (whole / alone <= 1.5 ? "  (goal <= 1.5: met)" : "  (goal <= 1.5: missed)")
                            : "");
        }
}

// The loader threads are done once they stop using the CPU.
double secondsUntilThreadsAreIdle(const std::set<int>& loaders, Clock::time_point constructionStart)
{
    return std::chrono::duration<double>(ProcessStatistics::waitUntilThreadsAreIdle(loaders) -
                                         constructionStart)
        .count();
}

void printInstanceFigures()
{
    std::printf("\nOne processor instance:\n");
    {
        // A first instance, so that one-off costs of the process are not counted below.
        OrvoAudioProcessor warmUp;
        prepareStereo(warmUp, 48000.0, 512);
    }

    const auto threadsBefore = ProcessStatistics::threadIds();
    auto start = Clock::now();
    auto processor = std::make_unique<OrvoAudioProcessor>();
    const double construction = secondsSince(start);
    std::set<int> loaders;
    for (int id : ProcessStatistics::threadIds())
        if (threadsBefore.count(id) == 0)
            loaders.insert(id);
    const double untilLoaded = secondsUntilThreadsAreIdle(loaders, start);
    std::printf("  construction returns after            %8.1f ms\n", 1000.0 * construction);
    std::printf("  all 60 responses loaded after about   %8.1f ms (loader threads idle, +-20 ms)\n",
                1000.0 * untilLoaded);
    std::printf("  threads added                         %8d\n", static_cast<int>(loaders.size()));

    for (const double rate : {44100.0, 48000.0, 96000.0})
    {
        start = Clock::now();
        prepareStereo(*processor, rate, 512);
        std::printf("  prepareToPlay at %5.0f Hz, block 512   %8.1f ms\n", rate,
                    1000.0 * secondsSince(start));
    }

    start = Clock::now();
    processor.reset();
    std::printf("  destruction                           %8.1f ms\n", 1000.0 * secondsSince(start));

    // A fresh instance straight into preparation: the loads finish inside prepareToPlay.
    start = Clock::now();
    processor = std::make_unique<OrvoAudioProcessor>();
    prepareStereo(*processor, 48000.0, 512);
    std::printf("  construction and first prepareToPlay  %8.1f ms (48000 Hz, block 512)\n",
                1000.0 * secondsSince(start));
    processor.reset();

    // Most of an instance is its 60 prepared engines, whose size grows with the rate.
    constexpr int instances = 4;
    std::vector<std::unique_ptr<OrvoAudioProcessor>> processors;
    const auto residentBefore = ProcessStatistics::residentBytes();
    for (int i = 0; i < instances; ++i)
        processors.push_back(std::make_unique<OrvoAudioProcessor>());
    for (const double rate : {48000.0, 96000.0})
    {
        for (auto& p : processors)
            prepareStereo(*p, rate, 512);
        const auto added = ProcessStatistics::residentBytes() - residentBefore;
        std::printf("  resident memory per instance          %8.1f MiB (%5.0f Hz, block 512, mean of %d)\n",
                    static_cast<double>(added) / instances / (1024.0 * 1024.0), rate, instances);
    }
}
} // namespace

void printProcessorFigures()
{
    printCostTable();
    printInstanceFigures();
}
