/*
 * Checks that the processor's audio callback never calls the heap. The first test shows the
 * counter sees an allocation made under a Scope, so a later zero means something. The others
 * prepare the processor, reset the counter and wrap only each processBlock call in a Scope, so
 * setup, parameter changes and buffer filling between blocks stay uncounted while the expected
 * count is zero.
 */
#include "CountingAllocator.h"

#include "engine/HostSimulation.h"
#include "engine/OrvoAudioProcessorProbe.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
namespace P = ParameterIndex;

// The test must see an allocation it makes itself, or a count of zero proves nothing.
TEST(ProcessBlockAllocation, TheCounterSeesAllocations)
{
    CountingAllocator::resetHeapCalls();
    juce::String text;
    {
        CountingAllocator::Scope counting;
        // Converting a double and concatenating needs a heap buffer for the string.
        text = juce::String(12345.678, 3) + " allocates";
    }
    EXPECT_EQ(text, "12345.678 allocates");
    EXPECT_GT(CountingAllocator::heapCalls(), 0);
}

struct Layout
{
    int inputs;
    int outputs;
};

// Blocks of every size up to the prepared maximum and past it by the promised 1024
// samples, with parameter, room, Spread Type and tempo changes between blocks: the
// audio thread never touches the heap.
TEST(ProcessBlockAllocation, ProcessBlockNeverAllocates)
{
    constexpr int maximumBlock = 512;
    // Sizes go down to 1 and up to 1536, the 512 maximum plus the 1024 extra, with odd lengths
    // such as 333 and 511 between.
    const int blockSizes[] = {512, 1, 64, 333, 1536, 128, 511, 2, 1024};
    const double tempos[] = {120.0, 20.0, 93.5, 240.0};

    OrvoAudioProcessor processor;
    HostSimulation host(processor);
    FixedTempoPlayHead playHead(120.0);
    processor.setPlayHead(&playHead);
    // Noise for 1536 samples, enough to fill the longest block.
    const auto noise = makeNoise(2, maximumBlock + 1024, 0.7f, 11u);
    juce::AudioBuffer<float> buffer(2, maximumBlock + 1024);
    juce::MidiBuffer midi;

    for (const auto layout : {Layout{2, 2}, Layout{1, 2}, Layout{1, 1}})
    {
        SCOPED_TRACE(testing::Message() << layout.inputs << " in, " << layout.outputs << " out");
        host.restoreDefaultParameters();
        host.prepare(48000.0, maximumBlock, layout.inputs, layout.outputs);
        // Waiting for the selected room lets its loading finish before the counter is reset.
        ASSERT_TRUE(host.waitForSelectedRoom());
        CountingAllocator::resetHeapCalls();

        for (int block = 0; block < 1200; ++block)
        {
            // phase walks 0, 1/16, and so on up to 1 over 17 blocks; block 16 gives 1.0 and block
            // 17 starts again at 0.
            const float phase = static_cast<float>(block % 17) / 16.0f;
            if (block % 7 == 0)
            {
                // Every 7th block the room steps through ten values from 0/9 to 9/9, with the mic
                // pattern and character cycling alongside.
                host.setParameter(P::room, static_cast<float>(block % 10) / 9.0f);
                host.setChoice(P::roomMicPattern, block % 2);
                host.setChoice(P::roomCharacter, block % 3);
            }
            if (block % 11 == 0)
                host.setChoice(P::spreadType, (block / 11) % 3);
            if (block % 13 == 0)
            {
                // Every 13th block the tempo moves on, block 26 for example picking tempos[2] =
                // 93.5, and pre-delay sync flips on and off.
                playHead.setTempo(tempos[(block / 13) % 4]);
                host.setParameter(P::preDelaySync, (block / 13) % 2 == 0 ? 1.0f : 0.0f);
                host.setChoice(P::preDelayNote, block % 6);
            }
            host.setParameter(P::preDelay, phase);
            host.setParameter(P::inputGain, phase);
            host.setParameter(P::highCut, 1.0f - 0.5f * phase);
            host.setParameter(P::lowCut, 0.5f * phase);
            host.setParameter(P::duckerOn, block % 5 < 3 ? 1.0f : 0.0f);
            host.setParameter(P::duckerThreshold, phase);
            host.setParameter(P::duckerAttack, phase);
            host.setParameter(P::duckerRelease, phase);
            host.setParameter(P::fatnessMix, phase);
            host.setParameter(P::spreadMix, 1.0f - phase);
            host.setParameter(P::stereoWidth, phase);
            host.setParameter(P::dryMix, phase);
            host.setParameter(P::wetMix, 1.0f - phase);

            const int size = blockSizes[block % static_cast<int>(std::size(blockSizes))];
            // avoidReallocating is true, so resizing within the 1536 samples allocated at
            // construction reuses the buffer's memory.
            buffer.setSize(juce::jmax(layout.inputs, layout.outputs), size, false, false, true);
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                buffer.copyFrom(channel, 0, noise, channel, 0, size);

            // Declared inside the loop body, the scope covers only processBlock and ends with each
            // iteration.
            CountingAllocator::Scope counting;
            processor.processBlock(buffer, midi);
        }
        EXPECT_EQ(CountingAllocator::heapCalls(), 0);
    }
    // Detaches the play head, which is destroyed before the processor.
    processor.setPlayHead(nullptr);
}

// Input far beyond audio, and each stage found holding a NaN and cleared: the recovery
// runs on the audio thread too and never touches the heap either.
TEST(ProcessBlockAllocation, RecoveringFromNonFiniteValuesNeverAllocates)
{
    constexpr int maximumBlock = 512;
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();

    OrvoAudioProcessor processor;
    HostSimulation host(processor);
    const OrvoAudioProcessorProbe probe(processor);
    const auto noise = makeNoise(2, maximumBlock, 0.7f, 11u);
    juce::AudioBuffer<float> buffer(2, maximumBlock);
    juce::MidiBuffer midi;

    host.restoreDefaultParameters();
    // A non-zero pre-delay and the ducker switched on before prepare.
    host.setParameter(P::preDelay, 0.1f);
    host.setParameter(P::duckerOn, 1.0f);
    host.prepare(48000.0, maximumBlock);
    ASSERT_TRUE(host.waitForSelectedRoom());
    CountingAllocator::resetHeapCalls();

    for (int round = 0; round < 8; ++round)
    {
        // Each stage is handed a NaN before every block, so recovery runs in all eight rounds.
        probe.feedPreDelay(nan);
        probe.feedConvolution(nan);
        probe.feedFatness(nan);
        probe.feedSpreadFilters(nan);
        probe.feedDucker(nan);
        probe.feedCutFilters(nan);
        buffer.makeCopyOf(noise, true);
        // One sample per block is out of range: round 0 puts NaN on channel 0, round 1 puts 1e37
        // on channel 1, and round 3 puts NaN on channel 1.
        buffer.setSample(round % 2, 100, round % 3 == 0 ? nan : 1e37f);

        CountingAllocator::Scope counting;
        processor.processBlock(buffer, midi);
    }
    EXPECT_EQ(CountingAllocator::heapCalls(), 0);
}
} // namespace
