#include "EmbeddedResponseDecoding.h"

#include "engine/ImpulseResponseLibrary.h"

#include <juce_audio_formats/juce_audio_formats.h>

// Per room: njure li, mi, si, omni li, mi, si.
const int expectedResponseFrames[60] = {
    40082, 40190, 40375, 46662, 45573, 44493, // 00 Hallway
    17883, 20547, 17767, 19363, 22739, 16150, // 01 Bedroom A
    18959, 18292, 16708, 20809, 19671, 18499, // 02 Bedroom B
    14922, 13545, 12324, 15367, 12947, 12481, // 03 Office
    18157, 16308, 16905, 14149, 14884, 15062, // 04 Studio A
    16685, 14762, 11438, 14017, 14932, 16956, // 05 Studio B
    30746, 32445, 38367, 31680, 29917, 44223, // 06 Kitchen
    33077, 28621, 24966, 33533, 30963, 24812, // 07 Staircase
    61521, 54752, 47429, 51824, 52012, 52653, // 08 Corridor
    36000, 36955, 32146, 37205, 34417, 35485, // 09 Workshop
};

DecodedResponse decodeEmbeddedResponse(int index)
{
    DecodedResponse decoded;
    int size = 0;
    const auto* data = findEmbeddedResource(embeddedResourceNames[index], size);

    if (data == nullptr)
        return decoded;

    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatReader> reader(
        format.createReaderFor(new juce::MemoryInputStream(data, static_cast<size_t>(size), false), true));

    if (reader == nullptr)
        return decoded;

    decoded.readable = true;
    decoded.numChannels = static_cast<int>(reader->numChannels);
    decoded.sampleRate = reader->sampleRate;
    decoded.bitsPerSample = static_cast<int>(reader->bitsPerSample);
    decoded.numFrames = reader->lengthInSamples;

    juce::AudioBuffer<float> buffer(decoded.numChannels, static_cast<int>(decoded.numFrames));
    reader->read(&buffer, 0, buffer.getNumSamples(), 0, true, true);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto* samples = buffer.getReadPointer(channel);
        decoded.channels.emplace_back(samples, samples + buffer.getNumSamples());
    }

    return decoded;
}
