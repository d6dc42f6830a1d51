#pragma once

#include <juce_core/juce_core.h>

/** One preset as the library knows it. A default entry is not valid. */
struct PresetEntry
{
    bool valid = false;
    juce::String name;
    int index = 0;
    int categoryIndex = 0;
    bool isUser = false;
    juce::String filePath;
};

/** One category of presets: a factory category folder, or the user preset folder. */
struct PresetCategory
{
    bool isUser = false;
    juce::String name;
    juce::String folderName;
    int index = 0;
    juce::Array<PresetEntry> presets;
};
