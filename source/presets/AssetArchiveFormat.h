#pragma once

#include <cstdint>

/** Layout of the "Assets.bha" archive, shared by the reader and the archive writer tool.

    All numbers are little-endian. With n entries the file holds: the magic, n, reserved bytes
    up to the end of the head, n name fields, n data offsets (from the start of the file), n data
    sizes, and then the raw entry data. The head and the three tables form the directory.
*/
namespace AssetArchiveFormat
{
/** The bytes 72 61 68 62 ("rahb" on disk), that is 'bhar' read as a little-endian uint32. */
inline constexpr std::uint32_t magic = 0x62686172u;

inline constexpr int headSize = 32;
inline constexpr int nameFieldSize = 64;
inline constexpr int maxNameLength = nameFieldSize - 1; // names end with a NUL inside their field
inline constexpr int bytesPerEntry = nameFieldSize + 4 + 4;

/** Offsets and sizes are signed 32-bit on disk, so nothing may lie beyond this. */
inline constexpr std::int64_t maxPosition = 0x7fffffff;

inline constexpr std::int64_t directorySize(std::int64_t entryCount)
{
    return headSize + bytesPerEntry * entryCount;
}

inline constexpr std::int64_t nameFieldPosition(std::int64_t entry)
{
    return headSize + nameFieldSize * entry;
}

inline constexpr std::int64_t offsetFieldPosition(std::int64_t entryCount, std::int64_t entry)
{
    return headSize + nameFieldSize * entryCount + 4 * entry;
}

inline constexpr std::int64_t sizeFieldPosition(std::int64_t entryCount, std::int64_t entry)
{
    return headSize + (nameFieldSize + 4) * entryCount + 4 * entry;
}
} // namespace AssetArchiveFormat
