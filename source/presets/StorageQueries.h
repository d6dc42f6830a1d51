#pragma once

#include <juce_core/juce_core.h>

/** The questions the preset files put to the storage itself, rather than to the text of a path:
    which file a path leads to, and whether an entry answers to a name. Storage decides both by
    rules of its own (letter case folded or kept, links, file numbers it may not keep), so a
    comparison of path texts cannot stand in for either.
*/

/** Which file a path leads to: device and file number on POSIX, volume and file index on
    Windows. An index of 0 is unknown: some network and user-space file systems report 0 for
    every file, or no identity at all. */
struct FileIdentity
{
    juce::uint64 volume = 0;
    juce::uint64 index = 0;

    bool isKnown() const { return index != 0; }
};

/** The identity of the file a path leads to (following links); unknown when the storage
    gives none or the file cannot be reached. */
FileIdentity identifyFile(const juce::File& file);

/** Whether two paths lead to one and the same file: two hard links, a link and its target, or two
    spellings of one name on storage that ignores letter case. Never when either identity is
    unknown, so that storage without identities does not make every file the same. */
bool isSameFile(const juce::File& a, const juce::File& b);

/** Whether two paths of one folder are for certain two files: both identities known and
    different, and a fresh listing of the folder shows both names as entries of their own. The
    Linux SMB client without server inode numbers, for one, gives two spellings of one name
    different numbers, but lists the file once. When in doubt, false. */
bool isCertainlyAnotherFile(const juce::File& a, const juce::File& b);

/** Whether some entry of the folder answers to this path, by the storage's own rules: on storage
    that ignores letter case, "über hall" answers for "Über Hall". */
bool entryAnswersTo(const juce::File& path);

/** The two queries above as the storage answers them, for tests that stand in for storage this
    machine does not have. Message thread only. */
struct StorageQueries
{
    FileIdentity (*identify)(const juce::File&) = nullptr;
    bool (*answers)(const juce::File&) = nullptr;
};

/** Puts `queries` in place of the storage's own answers (an empty member keeps that query as it
    is) and returns what was in place before, to be put back. */
StorageQueries replaceStorageQueries(StorageQueries queries);
