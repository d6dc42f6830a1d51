#include "engine/OrvoAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

juce::AudioProcessor::BusesLayout makeLayout(const Set& input, const Set& output)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(input);
    layout.outputBuses.add(output);
    return layout;
}

struct LayoutCase
{
    Set input;
    Set output;
    bool accepted;
};

TEST(ProcessorShell, AcceptsExactlyThreeLayouts)
{
    const LayoutCase cases[] = {
        {Set::mono(), Set::mono(), true},
        {Set::mono(), Set::stereo(), true},
        {Set::stereo(), Set::stereo(), true},
        {Set::stereo(), Set::mono(), false},
        {Set::createLCR(), Set::createLCR(), false},
        {Set::stereo(), Set::create5point1(), false},
        {Set::quadraphonic(), Set::stereo(), false},
        {Set::disabled(), Set::stereo(), false},
        {Set::mono(), Set::disabled(), false},
    };
    OrvoAudioProcessor processor;
    for (const auto& c : cases)
        EXPECT_EQ(processor.isBusesLayoutSupported(makeLayout(c.input, c.output)), c.accepted)
            << c.input.getDescription() << " -> " << c.output.getDescription();
}

TEST(ProcessorShell, AnswersTheHostsQuestions)
{
    OrvoAudioProcessor processor;
    EXPECT_EQ(processor.getName(), "Orvo");
    EXPECT_DOUBLE_EQ(processor.getTailLengthSeconds(), 3.3);
    EXPECT_FALSE(processor.acceptsMidi());
    EXPECT_FALSE(processor.producesMidi());
    EXPECT_FALSE(processor.isMidiEffect());
    EXPECT_TRUE(processor.hasEditor());
    EXPECT_EQ(processor.getNumPrograms(), 1);
    EXPECT_EQ(processor.getCurrentProgram(), 0);
    EXPECT_EQ(processor.getProgramName(0), "");
    EXPECT_EQ(processor.getLatencySamples(), 0);
    EXPECT_EQ(processor.getParameters().size(), numParameters);
    EXPECT_EQ(processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ(processor.getTotalNumOutputChannels(), 2);
    EXPECT_DOUBLE_EQ(processor.internalSampleRate, 44100.0);
    EXPECT_FALSE(processor.mixLock);
}

TEST(ProcessorShell, DefaultsInRealUnits)
{
    OrvoAudioProcessor processor;
    EXPECT_FLOAT_EQ(processor.getParameters()[ParameterIndex::highCut]->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(
        cutFrequencyFromNormalised(processor.getParameters()[ParameterIndex::highCut]->getValue()), 20000.0f);
    EXPECT_NEAR(processor.getParameterValue(ParameterIndex::dryMix), 0.0f, 1e-4f);
    EXPECT_NEAR(processor.getParameterValue(ParameterIndex::wetMix), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(processor.getParameterValue(ParameterIndex::inputGain), 0.0f);
    EXPECT_EQ(processor.getChoiceIndex(ParameterIndex::preDelayNote), 2);
    EXPECT_EQ(processor.getRoomIndex(), 0);
    EXPECT_FALSE(processor.isDuckerOn());

    processor.getParameters()[ParameterIndex::dryMix]->setValue(0.0f);
    EXPECT_FLOAT_EQ(processor.getParameterValue(ParameterIndex::dryMix), -100.0f);
    processor.getParameters()[ParameterIndex::room]->setValue(1.0f);
    EXPECT_EQ(processor.getRoomIndex(), 9);
}

TEST(ProcessorShell, BypassCopiesAMonoInputToBothOutputs)
{
    OrvoAudioProcessor processor;
    processor.setPlayConfigDetails(1, 2, 44100.0, 64);
    juce::AudioBuffer<float> buffer(2, 64);
    buffer.clear();
    for (int i = 0; i < 64; ++i)
        buffer.setSample(0, i, static_cast<float>(i) * 0.01f);
    juce::MidiBuffer midi;
    processor.processBlockBypassed(buffer, midi);
    for (int i = 0; i < 64; ++i)
        ASSERT_FLOAT_EQ(buffer.getSample(1, i), buffer.getSample(0, i));
}

TEST(ProcessorShell, BypassLeavesStereoUntouched)
{
    OrvoAudioProcessor processor;
    processor.setPlayConfigDetails(2, 2, 44100.0, 16);
    juce::AudioBuffer<float> buffer(2, 16);
    for (int i = 0; i < 16; ++i)
    {
        buffer.setSample(0, i, 0.5f);
        buffer.setSample(1, i, -0.25f);
    }
    juce::MidiBuffer midi;
    processor.processBlockBypassed(buffer, midi);
    for (int i = 0; i < 16; ++i)
    {
        ASSERT_FLOAT_EQ(buffer.getSample(0, i), 0.5f);
        ASSERT_FLOAT_EQ(buffer.getSample(1, i), -0.25f);
    }
}

TEST(ProcessorShell, MeterReadResetsThePeaksAndHidesTheDuckerWhileOff)
{
    OrvoAudioProcessor processor;
    processor.outputPeakLeft = 0.5f;
    processor.outputPeakRight = 0.25f;
    processor.inputPeak = 0.75f;
    processor.duckerGain = 0.3f;

    float left = 0, right = 0, input = 0, ducker = 0;
    processor.getMeterLevels(left, right, input, ducker);
    EXPECT_FLOAT_EQ(left, 0.5f);
    EXPECT_FLOAT_EQ(right, 0.25f);
    EXPECT_FLOAT_EQ(input, 0.75f);
    EXPECT_FLOAT_EQ(ducker, 1.0f);

    processor.getParameters()[ParameterIndex::duckerOn]->setValue(1.0f);
    processor.getMeterLevels(left, right, input, ducker);
    EXPECT_FLOAT_EQ(left, 0.0f);
    EXPECT_FLOAT_EQ(right, 0.0f);
    EXPECT_FLOAT_EQ(input, 0.0f);
    EXPECT_FLOAT_EQ(ducker, 0.3f);
}

TEST(ProcessorShell, InternalRateNeverDropsBelow44100)
{
    OrvoAudioProcessor processor;
    processor.prepareToPlay(22050.0, 256);
    EXPECT_DOUBLE_EQ(processor.internalSampleRate, 44100.0);
    processor.prepareToPlay(96000.0, 256);
    EXPECT_DOUBLE_EQ(processor.internalSampleRate, 96000.0);
}
} // namespace
