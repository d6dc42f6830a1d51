#pragma once

#include "presets/StorageQueries.h"

#include <juce_core/juce_core.h>

#include <sys/resource.h>

/** Puts queries that stand in for other storage in place for its life. */
class ScopedStorageQueries
{
public:
    explicit ScopedStorageQueries(StorageQueries queries);
    ~ScopedStorageQueries();

    ScopedStorageQueries(const ScopedStorageQueries&) = delete;
    ScopedStorageQueries& operator=(const ScopedStorageQueries&) = delete;

private:
    StorageQueries previous;
};

/** Storage that gives no file identities, as some network and user-space file systems. */
FileIdentity noFileIdentity(const juce::File&);

/** Storage that finds a name whatever the letter case of A to Z and of the Latin-1 letters, as
    NTFS, APFS, exFAT and SMB shares do for those letters. */
bool answersIgnoringLatinCase(const juce::File& path);

/** While it lives, every write into a file of this process fails as on a full disk, also for root
    (the process's file size limit is 0). */
class ScopedFullDisk
{
public:
    ScopedFullDisk();
    ~ScopedFullDisk();

    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

private:
    rlimit previousLimit{};
    void (*previousHandler)(int) = nullptr;
};

enum class LinkKind
{
    symbolic,
    hard
};

/** Gives `existing` a second name, `link`. */
void linkFile(LinkKind kind, const juce::File& existing, const juce::File& link);

/** Whether a folder entry of that path exists, also as a link that leads nowhere. */
bool entryExists(const juce::File& path);
