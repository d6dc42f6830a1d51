#pragma once

#include "gui/OrvoPalette.h"

#include <juce_graphics/juce_graphics.h>

/** While `dimmed` holds, everything painted in this object's life goes into one transparency
    layer of the dimmed opacity: disabled knobs and switches, and dimmed ducker widgets. */
class ScopedDimming
{
public:
    ScopedDimming(juce::Graphics& graphics, bool dimmed)
        : g(dimmed ? &graphics : nullptr)
    {
        if (g != nullptr)
            g->beginTransparencyLayer(OrvoPalette::dimmedOpacity);
    }

    ~ScopedDimming()
    {
        if (g != nullptr)
            g->endTransparencyLayer();
    }

    ScopedDimming(const ScopedDimming&) = delete;
    ScopedDimming& operator=(const ScopedDimming&) = delete;

private:
    juce::Graphics* g;
};
