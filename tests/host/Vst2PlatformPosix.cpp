/*
 * Maps the calls onto dlopen, dlsym and dlclose; with RTLD_NOW an unresolved symbol fails the
 * open, and dlerror gives the reason.
 */
#include "host/Vst2Platform.h"

#include <dlfcn.h>

namespace vst2platform
{
void* openLibrary(const char* path, std::string& error)
{
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        error = dlerror();
    return library;
}

void* findSymbol(void* library, const char* name)
{
    return dlsym(library, name);
}

void closeLibrary(void* library)
{
    dlclose(library);
}
} // namespace vst2platform
