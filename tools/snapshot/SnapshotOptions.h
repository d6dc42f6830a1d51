#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// What the snapshot tool was asked to draw.
struct SnapshotOptions
{
    juce::String outputPrefix{"editor"};
    juce::File appDataTree;                   // a data tree laid out as Brennholt/Orvo is
    bool withAssets = true;                   // false: an empty data tree, so no archive
    bool monoOutput = false;                  // a mono-to-mono processor
    juce::StringPairArray parameterValues;    // parameter identifier -> normalised value
    std::optional<juce::Array<float>> meters; // output left, output right, input, ducker gain
    int ticks = 2;                            // editor timer ticks before the picture
};

// Reads the command line; on a mistake returns nothing and sets `error`.
std::optional<SnapshotOptions> parseSnapshotOptions(const juce::StringArray& arguments, juce::String& error);

extern const char* const snapshotUsage;
