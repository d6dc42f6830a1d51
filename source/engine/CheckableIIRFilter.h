#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

/** JUCE's biquad, which keeps its two state variables to itself, with a way to see whether
    they are still numbers: the wet path's cut filters are checked once per block. */
class CheckableIIRFilter : public juce::IIRFilter
{
public:
    bool hasFiniteState() const noexcept { return std::isfinite(v1) && std::isfinite(v2); }
};
