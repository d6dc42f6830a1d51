#pragma once

#include <juce_core/juce_core.h>

/** Decides how a pixel written into a BHDynamicImage lands on the word already there. */
class BHPixelFilter
{
public:
    virtual ~BHPixelFilter();

    virtual void filter(juce::uint32* pixelOut, juce::uint32 pixel) = 0;
};

/** Replaces the pixel. */
class DefaultPixelFilter : public BHPixelFilter
{
public:
    void filter(juce::uint32* pixelOut, juce::uint32 pixel) override;
};
