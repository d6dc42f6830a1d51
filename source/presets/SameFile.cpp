#include "presets/SameFile.h"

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
struct FileIdentity
{
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
};

bool identify(const juce::File& file, FileIdentity& identity)
{
    // No access rights are asked for, so a file that another program holds open is still
    // identified; backup semantics would also open a folder.
    const auto handle = CreateFileW(file.getFullPathName().toWideCharPointer(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return false;

    BY_HANDLE_FILE_INFORMATION information;
    const auto known = GetFileInformationByHandle(handle, &information) != 0;
    CloseHandle(handle);

    if (!known)
        return false;

    identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
    return true;
}

bool operator==(const FileIdentity& a, const FileIdentity& b)
{
    return a.volume == b.volume && a.indexHigh == b.indexHigh && a.indexLow == b.indexLow;
}
} // namespace

#else

#include <sys/stat.h>

namespace
{
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
};

bool identify(const juce::File& file, FileIdentity& identity)
{
    struct stat information;

    if (stat(file.getFullPathName().toRawUTF8(), &information) != 0)
        return false;

    identity = {information.st_dev, information.st_ino};
    return true;
}

bool operator==(const FileIdentity& a, const FileIdentity& b)
{
    return a.device == b.device && a.inode == b.inode;
}
} // namespace

#endif

bool isSameFile(const juce::File& a, const juce::File& b)
{
    if (a.getFullPathName().isEmpty() || b.getFullPathName().isEmpty())
        return false;

    FileIdentity first;
    FileIdentity second;
    return identify(a, first) && identify(b, second) && first == second;
}
