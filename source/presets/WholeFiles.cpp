#include "presets/WholeFiles.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace
{
// Only a regular file (or a link that leads to one) is read. Opening a named pipe for reading
// waits for a writer that never comes, and a device or socket holds no preset either; their
// size of 0 would pass every bound. Windows keeps pipes and devices out of folders.
bool isRegularFile(const juce::File& file)
{
#ifdef _WIN32
    return file.existsAsFile();
#else
    struct stat information;
    return stat(file.getFullPathName().toRawUTF8(), &information) == 0 && S_ISREG(information.st_mode);
#endif
}

juce::File temporarySiblingOf(const juce::File& target)
{
    const auto prefix =
        "." + target.getFileName() + "-" + juce::String::toHexString(juce::Random().nextInt());
    return target.getParentDirectory().getNonexistentChildFile(prefix, ".tmp", false);
}

bool writeWholeFile(const juce::File& file, const void* data, size_t size)
{
    juce::FileOutputStream stream(file, 16384);

    if (stream.failedToOpen())
        return false;

    if (size > 0 && !stream.write(data, size))
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
}
} // namespace

std::unique_ptr<juce::MemoryBlock> readEntireFile(const juce::File& file, juce::int64 largest)
{
    if (!isRegularFile(file))
        return nullptr;

    const auto size = file.getSize();

    if (size > largest)
        return nullptr;

    juce::FileInputStream stream(file);

    if (stream.failedToOpen())
        return nullptr;

    auto block = std::make_unique<juce::MemoryBlock>();
    const auto bytesRead = stream.readIntoMemoryBlock(*block, size);

    // A file that changed size while it was read must not pass as a short (or long) block.
    if (static_cast<juce::int64>(bytesRead) != size || file.getSize() != size)
        return nullptr;

    return block;
}

bool replaceFileContent(const juce::File& target, const void* data, size_t size)
{
    if (target == juce::File() || target.isDirectory())
        return false;

    // Removes the temporary file when it goes, unless it has already taken the target's place.
    const juce::TemporaryFile temporary(target, temporarySiblingOf(target));

    // A short write does not always set the stream's status, so the size on disk decides.
    if (!writeWholeFile(temporary.getFile(), data, size) ||
        temporary.getFile().getSize() != static_cast<juce::int64>(size))
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}
