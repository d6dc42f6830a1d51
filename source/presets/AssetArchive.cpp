#include "presets/AssetArchive.h"

#include "presets/AssetArchiveFormat.h"
#include "presets/LittleEndianWords.h"

#include <cstring>

namespace
{
juce::uint32 readUInt32(const juce::MemoryBlock& block, juce::int64 position)
{
    return LittleEndianWords::read(static_cast<const unsigned char*>(block.getData()) + position);
}

// Length of a name field up to its NUL; a field without a NUL is malformed and reports -1.
int nameLength(const char* field)
{
    const auto* end = static_cast<const char*>(std::memchr(field, 0, AssetArchiveFormat::nameFieldSize));
    return end != nullptr ? static_cast<int>(end - field) : -1;
}
} // namespace

AssetArchive::AssetArchive(const juce::File& archiveFile)
{
    if (archiveFile.getFullPathName().isEmpty() || !archiveFile.existsAsFile())
        return;

    stream = std::make_unique<juce::FileInputStream>(archiveFile);

    if (stream->failedToOpen())
    {
        stream.reset();
        return;
    }

    fileSize = stream->getTotalLength();

    juce::MemoryBlock head(8);

    if (stream->read(head.getData(), 8) != 8 || readUInt32(head, 0) != AssetArchiveFormat::magic)
        return;

    // A directory that claims more than the file holds (or than 32-bit positions can address)
    // belongs to a damaged file: the archive then holds no entries rather than a partial guess.
    const auto size = AssetArchiveFormat::directorySize(readUInt32(head, 4));

    if (size > fileSize || size > AssetArchiveFormat::maxPosition)
        return;

    auto block = std::make_unique<juce::MemoryBlock>(static_cast<size_t>(size));

    if (stream->setPosition(0) &&
        stream->read(block->getData(), static_cast<int>(size)) == static_cast<int>(size))
        directory = std::move(block);
}

AssetArchive::~AssetArchive() = default;

int AssetArchive::entryCount() const
{
    return directory != nullptr ? static_cast<int>(readUInt32(*directory, 4)) : 0;
}

const void* AssetArchive::getAsset(const char* name, int& size)
{
    size = 0;

    if (name == nullptr)
        return nullptr;

    const auto key = juce::String::fromUTF8(name);

    if (cache.contains(key))
    {
        const auto& cached = cache.getReference(key);
        size = cached.size;
        return cached.data->getData();
    }

    const auto requestedLength = std::strlen(name);
    const auto count = entryCount();

    for (int i = 0; i < count; ++i)
    {
        const auto* field =
            static_cast<const char*>(directory->getData()) + AssetArchiveFormat::nameFieldPosition(i);

        if (nameLength(field) != static_cast<int>(requestedLength) ||
            std::memcmp(field, name, requestedLength) != 0)
            continue;

        // Only the first entry of a name counts, even when its data cannot be read.
        CachedAsset asset;

        if (!readEntry(i, asset))
            return nullptr;

        cache.set(key, asset);
        size = asset.size;
        return asset.data->getData();
    }

    return nullptr;
}

bool AssetArchive::readEntry(int entry, CachedAsset& asset)
{
    const auto count = entryCount();
    const auto offset = static_cast<juce::int32>(
        readUInt32(*directory, AssetArchiveFormat::offsetFieldPosition(count, entry)));
    const auto length =
        static_cast<juce::int32>(readUInt32(*directory, AssetArchiveFormat::sizeFieldPosition(count, entry)));

    // Bytes that are not in the file are never handed out, so an entry reaching past the end
    // is treated as missing.
    if (offset < 0 || length < 0 || static_cast<juce::int64>(offset) + length > fileSize)
        return false;

    // At least one byte keeps the pointer of an empty entry distinct from "not found".
    auto data = std::make_shared<juce::MemoryBlock>(static_cast<size_t>(juce::jmax(1, length)));

    if (!stream->setPosition(offset) || stream->read(data->getData(), length) != length)
        return false;

    asset.data = std::move(data);
    asset.size = length;
    return true;
}

void AssetArchive::releaseAsset(const char* name)
{
    if (name != nullptr)
        cache.remove(juce::String::fromUTF8(name));
}
