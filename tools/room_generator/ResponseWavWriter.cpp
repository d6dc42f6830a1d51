/*
 * Turns a rendered stereo response into WAV bytes. Samples are rounded to 24-bit integers and
 * handed to JUCE's WAV writer, with metadata built from the entry's room, microphones and
 * placement. The finished file's JUNK chunk is then widened until the file is exactly the entry's
 * catalogue size. Any failure along the way yields an empty block.
 */
#include "ResponseWavWriter.h"

#include "ReverberationModel.h"
#include "Rooms.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{

constexpr int bitsPerSample = 24;
// 2^23 - 1 = 8388607, the largest positive 24-bit sample; the negative limit is one further,
// -8388608.
constexpr int largestSample = (1 << (bitsPerSample - 1)) - 1;

// JUCE's writer puts a 52-byte JUNK chunk right after "WAVE", reserving room for an RF64 header.
constexpr size_t junkHeaderOffset = 12;
constexpr juce::uint32 writerJunkSize = 52;

juce::String placementName(int placement)
{
    static const char* const names[] = {"near", "middle", "far"};
    return names[placement];
}

juce::String describeSize(const roommodel::Room& room)
{
    return juce::String(room.size.x, 1) + " x " + juce::String(room.size.y, 1) + " x " +
           juce::String(room.size.z, 1) + " m";
}

juce::StringPairArray metadataFor(const roommodel::ResponseEntry& entry)
{
    const auto& room = roommodel::allRooms()[(size_t) entry.roomIndex];
    // Drops the room number and turns the remaining underscores into spaces, so "01_Bedroom_A"
    // reads "Bedroom A".
    const auto roomName =
        juce::String(room.fileStem).fromFirstOccurrenceOf("_", false, false).replaceCharacter('_', ' ');
    const auto patternName = entry.pattern == roommodel::MicPattern::omni ? "omni" : "cardioid";
    const auto reverberationTime = roommodel::midBandAverage(roommodel::predictReverberationTimes(room));

    juce::StringPairArray metadata;
    metadata.set(juce::WavAudioFormat::bwavDescription,
                 roomName + ": " + room.description + ", " + describeSize(room) + "; " + patternName +
                     " pair, " + placementName(entry.placement) + " placement");
    metadata.set(juce::WavAudioFormat::bwavOriginator, "Orvo room generator");
    metadata.set(juce::WavAudioFormat::bwavOriginatorRef,
                 juce::File::createFileWithoutCheckingPath(entry.fileName).getFileNameWithoutExtension());
    // Fixed rather than the current clock, so repeated runs write identical bytes.
    metadata.set(juce::WavAudioFormat::bwavOriginationDate, "2024-01-01");
    metadata.set(juce::WavAudioFormat::bwavOriginationTime, "00:00:00");
    metadata.set(juce::WavAudioFormat::bwavCodingHistory, "A=PCM,F=44100,W=24,M=stereo,T=room model\r\n");
    metadata.set(juce::WavAudioFormat::riffInfoTitle,
                 roomName + ", " + patternName + ", " + placementName(entry.placement));
    metadata.set(juce::WavAudioFormat::riffInfoComment2, describeSize(room) + ", reverberation time " +
                                                             juce::String(reverberationTime, 2) +
                                                             " s at 500 Hz to 1 kHz");
    metadata.set(juce::WavAudioFormat::riffInfoSoftware, "Orvo room generator");
    return metadata;
}

std::vector<int> toWriterSamples(const std::vector<double>& channel)
{
    // The writer takes 32-bit samples and keeps their top 24 bits, so rounding happens here, once.
    std::vector<int> samples(channel.size());

    for (size_t i = 0; i < channel.size(); ++i)
    {
        // A sample of 0.5 becomes lround(4194303.5) = 4194304, shifted left by 8 to 1073741824.
        // Samples beyond ±1 are clipped to the 24-bit range before the shift, so the product
        // always fits in an int.
        const auto value = juce::jlimit(-largestSample - 1, largestSample,
                                        (int) std::lround(channel[i] * (double) largestSample));
        samples[i] = value * 256;
    }

    return samples;
}

void writeLittleEndian(char* destination, juce::uint32 value)
{
    for (int i = 0; i < 4; ++i)
        destination[i] = (char) ((value >> (8 * i)) & 0xff);
}

bool padJunkChunk(juce::MemoryBlock& file, size_t targetSize)
{
    const auto* bytes = static_cast<const char*>(file.getData());

    // Refuses a file already larger than the target, an odd gap, or a layout other than the
    // writer's 52-byte JUNK at offset 12. An even gap keeps every chunk after JUNK at the even
    // offset that RIFF expects.
    if (file.getSize() > targetSize || (targetSize - file.getSize()) % 2 != 0 ||
        juce::String(bytes + junkHeaderOffset, 4) != "JUNK" ||
        juce::ByteOrder::littleEndianInt(bytes + junkHeaderOffset + 4) != writerJunkSize)
        return false;

    const auto padding = targetSize - file.getSize();
    // 12 + 8 + 52 = 72: the RIFF header, the JUNK chunk's own header and its body.
    const auto junkEnd = junkHeaderOffset + 8 + writerJunkSize;

    juce::MemoryBlock padded;
    padded.append(file.getData(), junkEnd);
    // The inserted bytes are zeroed and sit at the end of the JUNK body. The bext, LIST and data
    // chunks are then appended unchanged.
    padded.setSize(junkEnd + padding, true);
    padded.append(bytes + junkEnd, file.getSize() - junkEnd);

    auto* out = static_cast<char*>(padded.getData());
    // Both size fields grow by the padding: the RIFF size at offset 4 and the JUNK size at offset
    // 16. For example, a 1000-byte file padded to 1010 gets a JUNK size of 62.
    writeLittleEndian(out + 4, juce::ByteOrder::littleEndianInt(out + 4) + (juce::uint32) padding);
    writeLittleEndian(out + junkHeaderOffset + 4, writerJunkSize + (juce::uint32) padding);

    file = std::move(padded);
    return true;
}

} // namespace

juce::MemoryBlock encodeResponseWav(const roommodel::ResponseEntry& entry,
                                    const roommodel::StereoResponse& response)
{
    juce::MemoryBlock file;

    {
        juce::WavAudioFormat format;
        std::unique_ptr<juce::AudioFormatWriter> writer(
            format.createWriterFor(new juce::MemoryOutputStream(file, false), roommodel::sampleRate, 2,
                                   bitsPerSample, metadataFor(entry), 0));

        if (writer == nullptr)
            return {};

        const auto left = toWriterSamples(response.left);
        const auto right = toWriterSamples(response.right);
        // JUCE's write takes a null-terminated array of channel pointers.
        const int* channels[] = {left.data(), right.data(), nullptr};

        if (!writer->write(channels, (int) left.size()))
            return {};
    }

    if (!padJunkChunk(file, (size_t) entry.fileSizeBytes))
        return {};

    return file;
}
