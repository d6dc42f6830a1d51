/*
 * Maps the calls onto LoadLibraryW, GetProcAddress and FreeLibrary, converting the UTF-8 path to
 * UTF-16 first and turning a load failure into the path, the error code and the system's message.
 */
#include "host/Vst2Platform.h"

#include <windows.h>

namespace vst2platform
{
namespace
{
std::wstring widen(const char* text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    // The length counts the terminator, so 0 (failed conversion) or 1 (empty text) yields an empty
    // string.
    if (length <= 1)
        return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    // Drops the terminator the conversion wrote into the last slot.
    wide.resize(wide.size() - 1);
    return wide;
}

std::string describeLastError()
{
    const DWORD code = GetLastError();
    char* message = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<char*>(&message), 0, nullptr);
    // The code alone is kept when no system message was found.
    std::string text = "error " + std::to_string(code);
    if (message != nullptr)
    {
        text += ": ";
        text += message;
        LocalFree(message);
    }
    return text;
}
} // namespace

void* openLibrary(const char* path, std::string& error)
{
    HMODULE library = LoadLibraryW(widen(path).c_str());
    if (library == nullptr)
        error = std::string(path) + ": " + describeLastError();
    return reinterpret_cast<void*>(library);
}

void* findSymbol(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void closeLibrary(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}
} // namespace vst2platform
