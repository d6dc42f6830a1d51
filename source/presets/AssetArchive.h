#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Read-only access by name to the entries of the external asset archive ("Assets.bha").

    The archive file is opened once and kept open for the owner's life; only its directory is
    read at construction, and each entry is read on its first request and cached until it is
    released. A missing, unopenable or foreign file leaves the archive without entries.
*/
class AssetArchive
{
public:
    struct CachedAsset
    {
        std::shared_ptr<juce::MemoryBlock> data;
        int size = 0;
    };

    explicit AssetArchive(const juce::File& archiveFile);
    ~AssetArchive();

    /** The bytes of the first entry whose name equals `name` byte for byte (case-sensitive), or
        null with size 0. The pointer stays valid until releaseAsset(name) or destruction. */
    const void* getAsset(const char* name, int& size);

    /** Frees the cached bytes of `name`; the next request reads them from the file again. */
    void releaseAsset(const char* name);

private:
    bool readEntry(int entry, CachedAsset& asset);
    int entryCount() const;

    juce::HashMap<juce::String, CachedAsset> cache;
    std::unique_ptr<juce::FileInputStream> stream;
    std::unique_ptr<juce::MemoryBlock> directory;
    juce::int64 fileSize = 0;

    JUCE_DECLARE_NON_COPYABLE(AssetArchive)
};
