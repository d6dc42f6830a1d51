#include "OrvoAudioProcessorProbe.h"
#include "SharedProcessorSuite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{
namespace P = ParameterIndex;

bool isSubnormal(float value)
{
    return std::fpclassify(value) == FP_SUBNORMAL;
}

// A value that is a number, and not one of the tiny ones that cost the CPU dearly.
bool isHealthy(float value)
{
    return std::isfinite(value) && !isSubnormal(value);
}

class ProcessorRobustness : public SharedProcessorSuite<::testing::Test>
{
protected:
    void SetUp() override
    {
        host.restoreDefaultParameters();
        host.setBlockSizes(HostSimulation::defaultBlockSizes());
        processor->setPlayHead(nullptr);
        host.prepare(44100.0, 512);
        ASSERT_TRUE(host.waitForSelectedRoom());
    }
};

// Blobs of every length, random bytes, and explicit NaN and infinity values, in host and
// preset form: whatever the state says, the output stays finite.
TEST_F(ProcessorRobustness, FuzzedStatesNeverMakeTheOutputNonFinite)
{
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> byte(0, 255);
    const float specials[] = {std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::max(),
                              -std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::denorm_min(),
                              -1.0f,
                              2.0f};
    const auto input = makeNoise(2, 512, 0.5f, 7u);

    for (int attempt = 0; attempt < 300; ++attempt)
    {
        const int length = attempt % 100;
        juce::MemoryBlock blob(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i)
            blob[i] = static_cast<char>(byte(random));
        // Every third blob carries special floats at random parameter slots.
        if (attempt % 3 == 0)
            for (int slot = 0; slot + 4 <= length; slot += 4)
                if (byte(random) < 128)
                    blob.copyFrom(&specials[byte(random) % std::size(specials)], slot, 4);

        const bool presetForm = (attempt % 2) == 1;
        processor->mixLock = (attempt % 4) == 1;
        processor->readState(blob.getData(), length, presetForm);

        for (auto* parameter : processor->getParameters())
            ASSERT_TRUE(std::isfinite(parameter->getValue())) << "attempt " << attempt;
        ASSERT_TRUE(allFinite(host.run(input))) << "attempt " << attempt << ", " << length << " bytes";
    }
}

// After a loud passage and a long silence nothing in the chain lingers as a subnormal,
// a NaN or an infinity: not the output, not the cut filters, not the ducker, not the
// crossover filters of the Spread.
TEST_F(ProcessorRobustness, LoudPassageThenLongSilenceLeavesNoSubnormals)
{
    host.setParameter(P::inputGain, 1.0f);
    host.setParameter(P::duckerOn, 1.0f);
    host.setParameter(P::fatnessMix, 1.0f);
    host.setParameter(P::spreadMix, 1.0f);
    host.setParameter(P::highCut, 0.5f);
    host.setParameter(P::lowCut, 0.5f);
    host.run(makeNoise(2, 44100, 1.0f, 3u));

    const auto silence = host.run(makeSilence(2, 44100 * 12));
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < silence.getNumSamples(); ++i)
            ASSERT_TRUE(isHealthy(silence.getSample(channel, i))) << channel << ", " << i;

    const OrvoAudioProcessorProbe probe(*processor);
    EXPECT_TRUE(isHealthy(probe.ducker().getState()));
    for (int filter = 0; filter < 4; ++filter)
        for (float state : OrvoAudioProcessorProbe::filterState(probe.cutFilter(filter)))
            EXPECT_TRUE(isHealthy(state)) << "cut filter " << filter;
    for (const auto* bank : {&probe.spread().leftBank, &probe.spread().rightBank})
        for (int section = 0; section < CrossoverFilterBank::crossoverSectionCount; ++section)
            for (int lane = 0; lane < 4; ++lane)
            {
                EXPECT_TRUE(isHealthy(bank->getCrossoverSection(section).s1.lane(lane)));
                EXPECT_TRUE(isHealthy(bank->getCrossoverSection(section).s2.lane(lane)));
            }
}

// Random automation of every parameter, tempo changes included, with a fixed seed.
TEST_F(ProcessorRobustness, RandomAutomationStaysFinite)
{
    std::mt19937 random(977u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> parameterIndex(0, numParameters - 1);
    std::uniform_int_distribution<int> blockLength(1, 512);
    FixedTempoPlayHead playHead(120.0);
    processor->setPlayHead(&playHead);
    const double tempos[] = {20.0, 60.0, 120.0, 240.0, 999.0};

    for (int block = 0; block < 1500; ++block)
    {
        const int changes = block % 5;
        for (int change = 0; change < changes; ++change)
            host.setParameter(parameterIndex(random), unit(random));
        if (block % 50 == 0)
            playHead.setTempo(tempos[static_cast<size_t>(block / 50) % std::size(tempos)]);

        host.setBlockSizes({blockLength(random)});
        const auto output =
            host.run(makeNoise(2, host.getBlockSizes()[0], unit(random), static_cast<unsigned>(block)));
        ASSERT_TRUE(allFinite(output)) << "block " << block;
    }
    processor->setPlayHead(nullptr);
}
} // namespace
