/*
 * Test helpers that change how the preset storage code sees the file system for a scope.
 * ScopedStorageQueries swaps in replacement query functions, and noFileIdentity and
 * answersIgnoringLatinCase serve as such queries. ScopedFullDisk makes writes fail by lowering the
 * process's file size limit, and linkFile and entryExists create and detect extra names for files.
 * Both scoped types save what they replace and put it back in their destructors, so nested scopes
 * restore correctly only when they end in reverse order.
 */
#include "StorageTestSupport.h"

#include "presets/AppDataFolders.h"

#include <csignal>
#include <filesystem>

namespace
{
// u8path reads the string as UTF-8, so non-ASCII names keep their characters when std::filesystem
// builds the native path.
std::filesystem::path nativePath(const juce::File& file)
{
    return std::filesystem::u8path(file.getFullPathName().toStdString());
}

// Only those capitals change; everything else passes through. For example 'Q' becomes 'q', 0xc9
// becomes 0xe9, and 0xd7 and every non-Latin character stay as they are.
juce::juce_wchar foldLatinCase(juce::juce_wchar c)
{
    // A-Z and the Latin-1 capitals (but the multiplication sign) lie 0x20 below their small letters.
    const auto isCapital = (c >= 'A' && c <= 'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7);
    return isCapital ? c + 0x20 : c;
}

// Folds one character at a time, so the result is as long as the input.
juce::String foldedLatinCase(const juce::String& text)
{
    juce::String folded;

    for (auto c : text)
        folded += juce::String::charToString(foldLatinCase(c));

    return folded;
}
} // namespace

ScopedStorageQueries::ScopedStorageQueries(StorageQueries queries)
    : previous(replaceStorageQueries(queries))
{
}

ScopedStorageQueries::~ScopedStorageQueries()
{
    replaceStorageQueries(previous);
}

FileIdentity noFileIdentity(const juce::File&)
{
    return {};
}

// Lists every file and folder of the parent and compares folded names, so a request for "warm
// room" finds "Warm Room". With no match it gives false.
bool answersIgnoringLatinCase(const juce::File& path)
{
    const auto wanted = foldedLatinCase(path.getFileName());

    for (const auto& entry :
         findChildFiles(path.getParentDirectory(), juce::File::findFilesAndDirectories, "*"))
        if (foldedLatinCase(entry.getFileName()) == wanted)
            return true;

    return false;
}

ScopedFullDisk::ScopedFullDisk()
{
    // Saved first so the destructor can restore both the soft and the hard value.
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    // Past the limit the kernel also sends SIGXFSZ, which would end the process.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. The hard limit stays, so the destructor may raise the soft
    // limit again without extra privileges.
    const rlimit none{0, previousLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
}

ScopedFullDisk::~ScopedFullDisk()
{
    // The limit comes back before the handler, so SIGXFSZ is still ignored while the limit is 0.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);
}

void linkFile(LinkKind kind, const juce::File& existing, const juce::File& link)
{
    if (kind == LinkKind::symbolic)
        std::filesystem::create_symlink(nativePath(existing), nativePath(link));
    else
        std::filesystem::create_hard_link(nativePath(existing), nativePath(link));
}

bool entryExists(const juce::File& path)
{
    std::error_code error;
    // symlink_status does not follow a link, so a dangling symbolic link still counts. With the
    // error_code overload, a missing path gives false instead of throwing.
    return std::filesystem::exists(std::filesystem::symlink_status(nativePath(path), error));
}
