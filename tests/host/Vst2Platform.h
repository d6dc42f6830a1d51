#pragma once

#include <string>

// How the VST 2.4 test host loads the plug-in library and finds its entry point: dlopen
// on POSIX systems, LoadLibrary on Windows.
namespace vst2platform
{
// Returns the library's handle, or null with the system's reason in `error`.
void* openLibrary(const char* path, std::string& error);
void* findSymbol(void* library, const char* name);
void closeLibrary(void* library);
} // namespace vst2platform
