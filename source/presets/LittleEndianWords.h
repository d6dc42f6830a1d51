#pragma once

#include <cstdint>

/** Reading and writing 32-bit little-endian words in the file formats of the preset and asset
    files, independent of the machine's byte order and free of JUCE (the tools use it too). */
namespace LittleEndianWords
{
inline std::uint32_t read(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

inline void write(unsigned char* bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}
} // namespace LittleEndianWords
