#pragma once

#include <juce_core/juce_core.h>

/** Whether two paths lead to one and the same file, as the file system sees it: one device and
    file number on POSIX, one volume and file index on Windows. Paths that differ only in letter
    case on storage that ignores case, or two hard links, are the same file; a missing file is the
    same as nothing. */
bool isSameFile(const juce::File& a, const juce::File& b);
