#include "OwnChainBench.h"

#include "BenchTiming.h"

#include "engine/dsp/AlignedStorage.h"
#include "engine/dsp/Ducker.h"
#include "engine/dsp/FatnessProcessor.h"
#include "engine/dsp/PreDelay.h"
#include "engine/dsp/SpreadProcessor.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
/** The own DSP stages, prepared and driven the way the processor's block does it. */
class OwnChain
{
public:
    OwnChain()
        : frames(allocateFloat4Array(bench::blockSize))
    {
        const auto rate = static_cast<float>(bench::sampleRate);
        preDelay.resize(static_cast<int>(std::ceil(2.1f * rate)));
        preDelay.setDelay(Float4::broadcast(0.2f * rate), false);

        fatness.setPlugInControlTargets();
        fatness.prepare(rate);

        spread.prepare(rate);
        spread.reset();
        spread.leftBank.clear();
        spread.rightBank.clear();
        spread.setType(0);

        ducker.prepare(rate);
        ducker.setThreshold(-17.5f);
        ducker.setAttackTime(0.0024f);
        ducker.setReleaseTime(0.0155f);

        bench::NoiseSource noise;
        for (int i = 0; i < bench::blockSize; ++i)
        {
            sourceLeft[i] = 0.5f * noise.next();
            sourceRight[i] = 0.5f * noise.next();
        }
    }

    ~OwnChain() { freeAligned(frames); }

    void loadBlock()
    {
        for (int i = 0; i < bench::blockSize; ++i)
        {
            wetLeft[i] = dryLeft[i] = sourceLeft[i];
            wetRight[i] = dryRight[i] = sourceRight[i];
        }
    }

    void runPreDelay()
    {
        for (int i = 0; i < bench::blockSize; ++i)
        {
            const Float4 delayed = preDelay.processSample(Float4::make(wetLeft[i], wetRight[i], 0.0f, 0.0f));
            wetLeft[i] = delayed.lane(0);
            wetRight[i] = delayed.lane(1);
        }
    }

    void fillFrames()
    {
        for (int i = 0; i < bench::blockSize; ++i)
            frames[i] = Float4::make(wetLeft[i], wetRight[i], 0.0f, 0.0f);
    }

    void runFatness()
    {
        fatness.mix.setTargetValue(0.45f * 0.5f);
        fatness.process(frames, bench::blockSize);
    }

    void runSpread()
    {
        spread.mix = 0.25f;
        spread.updateControls();
        for (int i = 0; i < bench::blockSize; ++i)
            spread.processSample(frames[i]);
    }

    void runDucker()
    {
        for (int i = 0; i < bench::blockSize; ++i)
        {
            const float gain = ducker.processSample((dryLeft[i] + dryRight[i]) * 0.707f);
            wetLeft[i] = frames[i].lane(0) * gain;
            wetRight[i] = frames[i].lane(1) * gain;
        }
    }

private:
    PreDelay preDelay;
    FatnessProcessor fatness;
    SpreadProcessor spread;
    Ducker ducker;

    Float4* frames;
    float sourceLeft[bench::blockSize], sourceRight[bench::blockSize];
    float dryLeft[bench::blockSize], dryRight[bench::blockSize];
    float wetLeft[bench::blockSize], wetRight[bench::blockSize];
};
} // namespace

OwnChainFigures measureOwnChain()
{
    const juce::ScopedNoDenormals noDenormals;
    auto chain = std::make_unique<OwnChain>();
    OwnChainFigures figures;

    // Filling the block and the frames costs the same in every run; it is
    // measured on its own and taken off each stage.
    const double overhead = bench::nanosecondsPerSample(
        [&](int)
        {
            chain->loadBlock();
            chain->fillFrames();
        });
    auto stage = [&](auto&& work)
    {
        return bench::nanosecondsPerSample(
                   [&](int)
                   {
                       chain->loadBlock();
                       chain->fillFrames();
                       work();
                   }) -
               overhead;
    };

    figures.preDelay = stage([&] { chain->runPreDelay(); });
    figures.fatness = stage([&] { chain->runFatness(); });
    figures.spread = stage([&] { chain->runSpread(); });
    figures.ducker = stage([&] { chain->runDucker(); });
    figures.wholeChain = bench::nanosecondsPerSample(
        [&](int)
        {
            chain->loadBlock();
            chain->runPreDelay();
            chain->fillFrames();
            chain->runFatness();
            chain->runSpread();
            chain->runDucker();
        });
    return figures;
}
