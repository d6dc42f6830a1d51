#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// An embedded response as JUCE's WAV reader sees it.
struct DecodedResponse
{
    bool readable = false;
    int numChannels = 0;
    double sampleRate = 0.0;
    int bitsPerSample = 0;
    juce::int64 numFrames = 0;
    std::vector<std::vector<double>> channels;
};

DecodedResponse decodeEmbeddedResponse(int index);

// The frame counts the responses must have, in impulse-response index order.
extern const int expectedResponseFrames[60];
