#include "OrvoAudioProcessorProbe.h"

namespace
{
struct FilterStateAccess : juce::IIRFilter
{
    static constexpr auto first = &FilterStateAccess::v1;
    static constexpr auto second = &FilterStateAccess::v2;
};
} // namespace

std::array<float, 2> OrvoAudioProcessorProbe::filterState(const juce::IIRFilter& filter)
{
    return {filter.*FilterStateAccess::first, filter.*FilterStateAccess::second};
}

void OrvoAudioProcessorProbe::feedPreDelay(float sample) const
{
    processor.preDelay.processSample(Float4::make(sample, sample, 0.0f, 0.0f));
}

void OrvoAudioProcessorProbe::feedConvolution(float sample) const
{
    juce::AudioBuffer<float> frame(2, 1);
    frame.setSample(0, 0, sample);
    frame.setSample(1, 0, sample);
    juce::dsp::AudioBlock<float> block(frame);
    selectedEngine().process(juce::dsp::ProcessContextReplacing<float>(block));
}

void OrvoAudioProcessorProbe::feedFatness(float sample) const
{
    Float4 frame = Float4::make(sample, sample, 0.0f, 0.0f);
    processor.fatness.process(&frame, 1);
}

void OrvoAudioProcessorProbe::feedSpreadFilters(float sample) const
{
    Float4 bandsLeft[4];
    Float4 bandsRight[4];
    CrossoverFilterBank::processStereo(processor.spread.leftBank, processor.spread.rightBank, sample, sample,
                                       bandsLeft, bandsRight);
}

void OrvoAudioProcessorProbe::feedDucker(float sample) const
{
    processor.ducker.processSample(sample);
}

void OrvoAudioProcessorProbe::feedCutFilters(float sample) const
{
    for (auto& filter : processor.cutFilters)
        filter.processSingleSampleRaw(sample);
}
