#include "presets/StorageQueries.h"

#include "presets/AppDataFolders.h"

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace
{
FileIdentity askStorageForIdentity(const juce::File& file)
{
    // No access rights are asked for, so a file that another program holds open is still
    // identified; backup semantics would also open a folder.
    const auto handle = CreateFileW(file.getFullPathName().toWideCharPointer(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return {};

    BY_HANDLE_FILE_INFORMATION information;
    const auto known = GetFileInformationByHandle(handle, &information) != 0;
    CloseHandle(handle);

    if (!known)
        return {};

    return {information.dwVolumeSerialNumber,
            (static_cast<juce::uint64>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}
} // namespace

#else

#include <sys/stat.h>

namespace
{
FileIdentity askStorageForIdentity(const juce::File& file)
{
    struct stat information;

    if (stat(file.getFullPathName().toRawUTF8(), &information) != 0)
        return {};

    return {static_cast<juce::uint64>(information.st_dev), static_cast<juce::uint64>(information.st_ino)};
}
} // namespace

#endif

namespace
{
bool askStorageWhetherAnswers(const juce::File& path)
{
    return path.exists();
}

StorageQueries& queriesInPlace()
{
    static StorageQueries queries{askStorageForIdentity, askStorageWhetherAnswers};
    return queries;
}
} // namespace

FileIdentity identifyFile(const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return {};

    return queriesInPlace().identify(file);
}

bool isSameFile(const juce::File& a, const juce::File& b)
{
    const auto first = identifyFile(a);
    const auto second = identifyFile(b);
    return first.isKnown() && second.isKnown() && first.volume == second.volume &&
           first.index == second.index;
}

bool isCertainlyAnotherFile(const juce::File& a, const juce::File& b)
{
    const auto first = identifyFile(a);
    const auto second = identifyFile(b);

    if (!first.isKnown() || !second.isKnown() ||
        (first.volume == second.volume && first.index == second.index))
        return false;

    const auto folder = a.getParentDirectory();
    const auto firstName = a.getFileName();
    const auto secondName = b.getFileName();

    if (folder != b.getParentDirectory() || firstName == secondName)
        return false;

    juce::StringArray listed;

    for (const auto& entry : findChildFiles(folder, juce::File::findFilesAndDirectories, "*"))
        listed.add(entry.getFileName());

    return listed.contains(firstName) && listed.contains(secondName);
}

bool entryAnswersTo(const juce::File& path)
{
    return path.getFullPathName().isNotEmpty() && queriesInPlace().answers(path);
}

StorageQueries replaceStorageQueries(StorageQueries queries)
{
    auto& inPlace = queriesInPlace();
    const auto previous = inPlace;

    if (queries.identify != nullptr)
        inPlace.identify = queries.identify;

    if (queries.answers != nullptr)
        inPlace.answers = queries.answers;

    return previous;
}
