#pragma once

#include <juce_core/juce_core.h>

/** Replaces the whole content of `target` with `size` bytes without ever leaving it half
    written: the bytes go to a hidden temporary file beside the target, which takes the target's
    place only once every byte is on disk. When anything fails the target stays as it was and the
    temporary file is removed. Returns whether the target now holds exactly these bytes.

    The temporary name does not end in the target's extension, so a folder scan running at the
    same time never sees a partly written file. */
bool replaceFileContent(const juce::File& target, const void* data, size_t size);
