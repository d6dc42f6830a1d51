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
