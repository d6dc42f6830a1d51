#pragma once

#include <juce_graphics/juce_graphics.h>

// The colours every product widget draws with (ARGB).
namespace OrvoPalette
{
constexpr juce::uint32 accent = 0xffdba499;
constexpr juce::uint32 track = 0x40dba499;
constexpr juce::uint32 second = 0xff8fbab0;
constexpr juce::uint32 unlitSegment = 0x4ddba499;
constexpr juce::uint32 litLow = 0xffffc3bf;
constexpr juce::uint32 litMiddle = 0xfff1a86c;
constexpr juce::uint32 litHigh = 0xffeb4c41;

// Disabled knobs and switches, and dimmed ducker widgets, paint inside a layer of this opacity.
constexpr float dimmedOpacity = 0.3f;
} // namespace OrvoPalette
