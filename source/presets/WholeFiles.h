#pragma once

#include <juce_core/juce_core.h>

#include <limits>
#include <memory>

/** The whole content of `file`, or null when it is no regular file (a pipe, a device or a
    socket is never opened), is larger than `largest` bytes,
    cannot be opened, or does not read to exactly its size (it changed while it was read). */
std::unique_ptr<juce::MemoryBlock>
readEntireFile(const juce::File& file, juce::int64 largest = std::numeric_limits<juce::int64>::max());

/** Replaces the whole content of `target` with `size` bytes without ever leaving it half
    written: the bytes go to a hidden temporary file beside the target, which takes the target's
    place only once every byte is on disk. When anything fails the target stays as it was and the
    temporary file is removed. Returns whether the target now holds exactly these bytes.

    The temporary name does not end in the target's extension, so a folder scan running at the
    same time never sees a partly written file. */
bool replaceFileContent(const juce::File& target, const void* data, size_t size);
