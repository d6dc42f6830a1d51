/*
 * Builds an asset archive in memory. Every name is checked and the total size added up before any
 * byte is written, so a failing call returns its message without touching the output vector. The
 * zero-filled directory comes first, holding the magic word, the entry count and a name, offset
 * and size field for each entry. Each entry's data is then appended after the directory in the
 * given order.
 */
#include "AssetArchiveWriter.h"

#include "presets/AssetArchiveFormat.h"
#include "presets/LittleEndianWords.h"

#include <algorithm>
#include <cstdint>

namespace
{
// Rejects empty names, names longer than the format's maximum and names holding an embedded NUL,
// with a message that quotes the name.
bool checkName(const std::string& name, std::string& error)
{
    if (name.empty() || name.size() > static_cast<size_t>(AssetArchiveFormat::maxNameLength) ||
        name.find('\0') != std::string::npos)
    {
        error = "asset name must be 1 to " + std::to_string(AssetArchiveFormat::maxNameLength) +
                " bytes without NUL: \"" + name + "\"";
        return false;
    }

    return true;
}

void writeWordAt(std::vector<unsigned char>& bytes, std::int64_t position, std::uint32_t value)
{
    LittleEndianWords::write(bytes.data() + position, value);
}
} // namespace

bool buildAssetArchive(const std::vector<AssetArchiveEntry>& entries, std::vector<unsigned char>& archive,
                       std::string& error)
{
    const auto count = static_cast<std::int64_t>(entries.size());
    auto totalSize = AssetArchiveFormat::directorySize(count);

    for (const auto& entry : entries)
    {
        if (!checkName(entry.name, error))
            return false;

        totalSize += static_cast<std::int64_t>(entry.data.size());
    }

    if (totalSize > AssetArchiveFormat::maxPosition)
    {
        error = "asset archive would exceed 2 GiB";
        return false;
    }

    // Zero-filling the directory pads each name copied below with zeros up to its field. The size
    // check above keeps every offset and size within the 32-bit fields.
    archive.assign(static_cast<size_t>(AssetArchiveFormat::directorySize(count)), 0);
    writeWordAt(archive, 0, AssetArchiveFormat::magic);
    writeWordAt(archive, 4, static_cast<std::uint32_t>(count));

    for (std::int64_t i = 0; i < count; ++i)
    {
        const auto& entry = entries[static_cast<size_t>(i)];
        std::copy(entry.name.begin(), entry.name.end(),
                  archive.begin() + AssetArchiveFormat::nameFieldPosition(i));
        // The archive's current length is exactly where this entry's data is about to be appended,
        // so it is recorded as the entry's offset before the insert.
        writeWordAt(archive, AssetArchiveFormat::offsetFieldPosition(count, i),
                    static_cast<std::uint32_t>(archive.size()));
        writeWordAt(archive, AssetArchiveFormat::sizeFieldPosition(count, i),
                    static_cast<std::uint32_t>(entry.data.size()));
        archive.insert(archive.end(), entry.data.begin(), entry.data.end());
    }

    return true;
}
