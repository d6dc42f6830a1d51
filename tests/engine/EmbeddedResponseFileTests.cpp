#include "EmbeddedResponseDecoding.h"
#include "engine/ImpulseResponseLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
struct RiffChunk
{
    juce::String id;
    juce::uint32 size;
    const char* body;
};

// The top-level chunks of a RIFF WAVE file, as a reader walks them.
std::vector<RiffChunk> riffChunks(const char* file, int fileSize)
{
    std::vector<RiffChunk> chunks;

    if (fileSize < 12 || juce::String(file, 4) != "RIFF" || juce::String(file + 8, 4) != "WAVE")
        return chunks;

    for (int position = 12; position + 8 <= fileSize;)
    {
        const auto size = juce::ByteOrder::littleEndianInt(file + position + 4);
        chunks.push_back({juce::String(file + position, 4), size, file + position + 8});
        position += 8 + static_cast<int>(size + (size & 1));
    }

    return chunks;
}

TEST(EmbeddedResponseFile, DecodesAsStereo24BitAtTheListedLength)
{
    for (int i = 0; i < numEmbeddedResponses; ++i)
    {
        const auto decoded = decodeEmbeddedResponse(i);
        ASSERT_TRUE(decoded.readable) << embeddedResourceNames[i];
        EXPECT_EQ(decoded.numChannels, 2) << embeddedResourceNames[i];
        EXPECT_EQ(decoded.sampleRate, 44100.0) << embeddedResourceNames[i];
        EXPECT_EQ(decoded.bitsPerSample, 24) << embeddedResourceNames[i];
        EXPECT_EQ(decoded.numFrames, expectedResponseFrames[i]) << embeddedResourceNames[i];
    }
}

TEST(EmbeddedResponseFile, IsPcmWithChunksAReaderMustSkip)
{
    for (int i = 0; i < numEmbeddedResponses; ++i)
    {
        int size = 0;
        const auto* file = findEmbeddedResource(embeddedResourceNames[i], size);
        const auto chunks = riffChunks(file, size);
        ASSERT_FALSE(chunks.empty()) << embeddedResourceNames[i];
        EXPECT_EQ(juce::ByteOrder::littleEndianInt(file + 4), static_cast<juce::uint32>(size - 8));

        const auto find = [&chunks](const char* id) {
            return std::find_if(chunks.begin(), chunks.end(),
                                [id](const RiffChunk& c) { return c.id == id; });
        };

        for (const auto* id : {"JUNK", "LIST", "bext"})
            EXPECT_NE(find(id), chunks.end()) << embeddedResourceNames[i] << " lacks " << id;

        const auto format = find("fmt ");
        ASSERT_NE(format, chunks.end());
        EXPECT_EQ(juce::ByteOrder::littleEndianShort(format->body), 1) << "PCM format tag";

        const auto data = find("data");
        ASSERT_NE(data, chunks.end());
        EXPECT_EQ(data->size, static_cast<juce::uint32>(6 * expectedResponseFrames[i]));
        EXPECT_EQ(data->body + data->size, file + size) << "the sample data ends the file";
    }
}

TEST(EmbeddedResponseFile, FadesToSilenceByTheLastFrame)
{
    for (int i = 0; i < numEmbeddedResponses; ++i)
    {
        const auto decoded = decodeEmbeddedResponse(i);
        ASSERT_TRUE(decoded.readable);

        const auto lastPercent = static_cast<size_t>(decoded.numFrames / 100);
        double peak = 0.0, endPeak = 0.0;

        for (const auto& channel : decoded.channels)
        {
            EXPECT_EQ(channel.back(), 0.0) << embeddedResourceNames[i];

            for (size_t n = 0; n < channel.size(); ++n)
            {
                peak = std::max(peak, std::abs(channel[n]));

                if (n >= channel.size() - lastPercent)
                    endPeak = std::max(endPeak, std::abs(channel[n]));
            }
        }

        EXPECT_LT(endPeak, 0.001 * peak) << embeddedResourceNames[i] << ": the last 1 % stays 60 dB down";
    }
}
} // namespace
