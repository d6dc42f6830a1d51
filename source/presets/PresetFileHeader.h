#pragma once

#include <cstddef>
#include <cstdint>

#include "presets/LittleEndianWords.h"

/** The extension of preset files, without the dot. */
inline constexpr const char* presetFileExtension = "orvopreset";

/** The 16-byte little-endian head of a preset file.

    Kept free of JUCE so that the factory-preset writer tool produces files through the same
    definition that the plug-in reads them with.
*/
struct PresetFileHeader
{
    static constexpr int size = 16;

    /** 'Brnh' and 'Orvp', first character most significant. */
    static constexpr std::uint32_t brennholtManufacturerCode = 0x42726e68u;
    static constexpr std::uint32_t orvoPluginCode = 0x4f727670u;

    /** Written into every header; readers never compare it, so later versions still load. */
    static constexpr std::uint32_t currentVersion = 0x01000000u;

    std::uint32_t manufacturerCode = brennholtManufacturerCode;
    std::uint32_t pluginCode = orvoPluginCode;
    std::uint32_t headerVersion = 0;
    std::uint32_t totalSize = 0;

    /** The header that goes in front of a payload of the given length. */
    static constexpr PresetFileHeader forPayload(std::uint32_t version, std::size_t payloadSize)
    {
        return {brennholtManufacturerCode, orvoPluginCode, version,
                static_cast<std::uint32_t>(payloadSize + size)};
    }

    /** Reads the four fields from 16 bytes. */
    static PresetFileHeader readFrom(const unsigned char* bytes)
    {
        return {LittleEndianWords::read(bytes), LittleEndianWords::read(bytes + 4),
                LittleEndianWords::read(bytes + 8), LittleEndianWords::read(bytes + 12)};
    }

    /** Writes the four fields as 16 bytes. */
    void writeTo(unsigned char* bytes) const
    {
        LittleEndianWords::write(bytes, manufacturerCode);
        LittleEndianWords::write(bytes + 4, pluginCode);
        LittleEndianWords::write(bytes + 8, headerVersion);
        LittleEndianWords::write(bytes + 12, totalSize);
    }
};
